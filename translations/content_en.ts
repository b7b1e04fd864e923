<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>content</name>
    <message>
        <source>%1 %2円</source>
        <translation>%1 %2 yen</translation>
    </message>
    <message>
        <source>%1「OK、これが番号ね」</source>
        <translation>%1: “OK, zis is my number”</translation>
    </message>
    <message>
        <source>%1「あたしぃ、アクセしてる男の子が好みだからぁ」</source>
        <translation>%1: “Like, I only go for guys who wear jewellery~”</translation>
    </message>
    <message>
        <source>%1「あたしぃー、お金持ってる男がいいからー」</source>
        <translation>%1: “Like, I want a guy with money~”</translation>
    </message>
    <message>
        <source>%1「あたしとー？んー、行っちゃおっかな！」</source>
        <translation>%1: “With meee? Hmm, why not!”</translation>
    </message>
    <message>
        <source>%1「あたしねー、スニーカーの似合う男じゃなきゃ付き合わないの！」</source>
        <translation>%1: “I only date guys who look good in sneakers!”</translation>
    </message>
    <message>
        <source>%1「あたしのケータイの番号！TELしてよね」</source>
        <translation>%1: “Here&apos;s my cell number! Call me, OK?”</translation>
    </message>
    <message>
        <source>%1「あっ、ありがとー」</source>
        <translation>%1: “Oh, thanks~”</translation>
    </message>
    <message>
        <source>%1「あっ、いーよ、いらない」</source>
        <translation>%1: “Oh, nah, I don&apos;t need it”</translation>
    </message>
    <message>
        <source>%1「あなたの番号も教えてね」</source>
        <translation>%1: “Give me yours too, OK?”</translation>
    </message>
    <message>
        <source>%1「あら、いいわね・・・いきましょ！」</source>
        <translation>%1: “Oh, how nice... let&apos;s go!”</translation>
    </message>
    <message>
        <source>%1「ありがとうございます」</source>
        <translation>%1: “Thank you very much”</translation>
    </message>
    <message>
        <source>%1「ありがとっ！」</source>
        <translation>%1: “Thanks!”</translation>
    </message>
    <message>
        <source>%1「いいよ！じゃ、行こっか」</source>
        <translation>%1: “Sure! Let&apos;s go, then”</translation>
    </message>
    <message>
        <source>%1「うふっ・・・ありがと！」</source>
        <translation>%1: “Hee hee... thanks!”</translation>
    </message>
    <message>
        <source>%1「うーん・・・いいよ！」</source>
        <translation>%1: “Hmm... OK!”</translation>
    </message>
    <message>
        <source>%1「えっとぉ、この名刺に書いてあるの・・・はい！」</source>
        <translation>%1: “Umm, it&apos;s on my business card... here!”</translation>
    </message>
    <message>
        <source>%1「えっ・・・私・・・ごめんなさい！」</source>
        <translation>%1: “Oh... I... I&apos;m sorry!”</translation>
    </message>
    <message>
        <source>%1「えー、そんなの、教えられなーい」</source>
        <translation>%1: “Ew, I can&apos;t give that out~”</translation>
    </message>
    <message>
        <source>%1「えー、つまんなーい」</source>
        <translation>%1: “Ugh, boring~”</translation>
    </message>
    <message>
        <source>%1「えー、やだー！」</source>
        <translation>%1: “Ew, no way!”</translation>
    </message>
    <message>
        <source>%1「えー、何、君ってお金ないわけ？やだー」</source>
        <translation>%1: “Wait, what, you&apos;re broke? Ew~”</translation>
    </message>
    <message>
        <source>%1「えー、困っちゃう」</source>
        <translation>%1: “Oh no, this is awkward”</translation>
    </message>
    <message>
        <source>%1「えー、私帰るわ」</source>
        <translation>%1: “Ugh, I&apos;m going home”</translation>
    </message>
    <message>
        <source>%1「ごめん、受け取れない・・・」</source>
        <translation>%1: “Sorry, I can&apos;t take it...”</translation>
    </message>
    <message>
        <source>%1「ごめんなさい、もうちょっと大人の雰囲気のある人がいいな・・・」</source>
        <translation>%1: “Sorry, I prefer someone a bit more grown-up...”</translation>
    </message>
    <message>
        <source>%1「ごめんね、また今度ね」</source>
        <translation>%1: “Sorry, maybe next time”</translation>
    </message>
    <message>
        <source>%1「ごめんね」</source>
        <translation>%1: “Sorry”</translation>
    </message>
    <message>
        <source>%1「ごめんねー、もっとたくましい人が好みなの」</source>
        <translation>%1: “Sorry~ I like more muscular guys”</translation>
    </message>
    <message>
        <source>%1「しっかり覚えてよね」</source>
        <translation>%1: “Better remember it!”</translation>
    </message>
    <message>
        <source>%1「そういうの、好きじゃないなぁ」</source>
        <translation>%1: “I&apos;m not really into that...”</translation>
    </message>
    <message>
        <source>%1「そうねぇ・・・いいわよ！」</source>
        <translation>%1: “Well... why not!”</translation>
    </message>
    <message>
        <source>%1「そーゆーとこ、あんま苦手ー」</source>
        <translation>%1: “Places like that aren&apos;t my thing~”</translation>
    </message>
    <message>
        <source>%1「ちょっと、馴れ馴れしいんじゃなーい？」</source>
        <translation>%1: “Excuse me, aren&apos;t you a bit forward?”</translation>
    </message>
    <message>
        <source>%1「つまんない・・・私帰るわ」</source>
        <translation>%1: “Boring... I&apos;m going home”</translation>
    </message>
    <message>
        <source>%1「どうぞ・・・私の番号です」</source>
        <translation>%1: “Here... this is my number”</translation>
    </message>
    <message>
        <source>%1「はい、これ私の番号！」</source>
        <translation>%1: “Here, my number!”</translation>
    </message>
    <message>
        <source>%1「はい、どうぞ！」</source>
        <translation>%1: “Here you go!”</translation>
    </message>
    <message>
        <source>%1「へー、電話するね」</source>
        <translation>%1: “Ooh, I&apos;ll call you”</translation>
    </message>
    <message>
        <source>%1「もらえないなぁ」</source>
        <translation>%1: “I can&apos;t accept that”</translation>
    </message>
    <message>
        <source>%1「やだ、いらなーい」</source>
        <translation>%1: “Ew, don&apos;t want it~”</translation>
    </message>
    <message>
        <source>%1「やだ、だっさーい！・・・バイバイ！」</source>
        <translation>%1: “Ew, so lame! ...Bye-bye!”</translation>
    </message>
    <message>
        <source>%1「やだ、初対面でそんなこと聞くー？」</source>
        <translation>%1: “Ew, asking that when we&apos;ve only just met?”</translation>
    </message>
    <message>
        <source>%1「やっぱ用があるから・・・じゃあ！」</source>
        <translation>%1: “Actually, I&apos;ve got plans... bye!”</translation>
    </message>
    <message>
        <source>%1「イングリッシュ話せない人、ノーね」</source>
        <translation>%1: “No English, no chance, OK?”</translation>
    </message>
    <message>
        <source>%1「オゥ、イエース！デートオッケーね」</source>
        <translation>%1: “Oh, yes! Date is OK!”</translation>
    </message>
    <message>
        <source>%1「オゥ、ノー、遠慮します」</source>
        <translation>%1: “Oh, no, thank you very much”</translation>
    </message>
    <message>
        <source>%1「オゥ・・・ノーセンキューね！」</source>
        <translation>%1: “Oh... no thank you!”</translation>
    </message>
    <message>
        <source>%1「オッケー、TELするね」</source>
        <translation>%1: “OK, I&apos;ll give you a call”</translation>
    </message>
    <message>
        <source>%1「オッケー！付き合ったげる」</source>
        <translation>%1: “OK! I&apos;ll keep you company”</translation>
    </message>
    <message>
        <source>%1「サングラスの似合う人がいいな・・・」</source>
        <translation>%1: “I like guys who look good in sunglasses...”</translation>
    </message>
    <message>
        <source>%1「センキュー！」</source>
        <translation>%1: “Sank you!”</translation>
    </message>
    <message>
        <source>%1「ノー、ノー！」</source>
        <translation>%1: “No, no!”</translation>
    </message>
    <message>
        <source>%1「メモリーしとくね！」</source>
        <translation>%1: “I&apos;ll save it in my phone!”</translation>
    </message>
    <message>
        <source>%1「・・・えっと、よろしくお願いします」</source>
        <translation>%1: “...Um, it would be my pleasure”</translation>
    </message>
    <message>
        <source>%1「・・・ごめんなさい！」</source>
        <translation>%1: “...I&apos;m sorry!”</translation>
    </message>
    <message>
        <source>%1「・・・帰ります！」</source>
        <translation>%1: “...I&apos;m going home!”</translation>
    </message>
    <message>
        <source>%1「受け取れません・・・さよなら！」</source>
        <translation>%1: “I can&apos;t accept this... goodbye!”</translation>
    </message>
    <message>
        <source>%1「困っちゃうよー」</source>
        <translation>%1: “That puts me on the spot~”</translation>
    </message>
    <message>
        <source>%1「私、今いそいでるからっ！」</source>
        <translation>%1: “Sorry, I&apos;m in a hurry!”</translation>
    </message>
    <message>
        <source>%1「車持ってる人じゃなきゃ駄目ね」</source>
        <translation>%1: “It has to be a guy with a car”</translation>
    </message>
    <message>
        <source>%1「香水つけてる人が好みなの」</source>
        <translation>%1: “I like a guy who wears cologne”</translation>
    </message>
    <message>
        <source>%1さんは歴代Glimrowsに名前が記録されます</source>
        <translation>%1 joins the Glimrows Hall of Fame</translation>
    </message>
    <message>
        <source>%1さん！</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>%1だ！どうする？</source>
        <translation>It&apos;s %1! What now?</translation>
    </message>
    <message>
        <source>%1と一緒にお店に行ってみた・・・</source>
        <translation>Went to the shop together with %1...</translation>
    </message>
    <message>
        <source>%1と世間話をした・・・</source>
        <translation>Had a chat with %1...</translation>
    </message>
    <message>
        <source>%1と出くわした！どこかのお店を探してるらしい</source>
        <translation>Ran into %1, who is looking for some shop!</translation>
    </message>
    <message>
        <source>%1に店までの道を説明した</source>
        <translation>Explained the way to the shop to %1</translation>
    </message>
    <message>
        <source>%1に財布を返した</source>
        <translation>Gave the wallet back to %1</translation>
    </message>
    <message>
        <source>%1に道をたずねてみた・・・</source>
        <translation>Asked %1 for directions...</translation>
    </message>
    <message>
        <source>%1のお金をネコババした！</source>
        <translation>Pocketed %1&apos;s money!</translation>
    </message>
    <message>
        <source>%1は</source>
        <translation>As for %1:</translation>
    </message>
    <message>
        <source>%1を購入した</source>
        <translation>Bought: %1</translation>
    </message>
    <message>
        <source>%1代-%2円</source>
        <translation>%1: -%2 yen</translation>
    </message>
    <message>
        <source>%1個のアイテムを収集しました！</source>
        <translation> Items collected: %1!</translation>
    </message>
    <message>
        <source>%1円の収入</source>
        <translation>Income: %1 yen</translation>
    </message>
    <message>
        <source>%1円の支出</source>
        <translation>Expense: %1 yen</translation>
    </message>
    <message>
        <source>%1円の臨時収入</source>
        <translation>Windfall: %1 yen</translation>
    </message>
    <message>
        <source>%1円を稼ぎました！</source>
        <translation> Earned %1 yen!</translation>
    </message>
    <message>
        <source>%1冠を取っての堂々の優勝です！おめでとう！！</source>
        <translation> Crowns won: %1. A glorious victory! Congratulations!!</translation>
    </message>
    <message>
        <source>%1％の成功率です</source>
        <translation>Success rate: %1%</translation>
    </message>
    <message>
        <source>-10000円</source>
        <translation>-10,000 yen</translation>
    </message>
    <message>
        <source>1000000円の臨時収入</source>
        <translation>Windfall: 1,000,000 yen</translation>
    </message>
    <message>
        <source>100000円の収入</source>
        <translation>Income: 100,000 yen</translation>
    </message>
    <message>
        <source>10000円の収入</source>
        <translation>Income: 10,000 yen</translation>
    </message>
    <message>
        <source>1000円の収入</source>
        <translation>Income: 1,000 yen</translation>
    </message>
    <message>
        <source>1000円の臨時収入</source>
        <translation>Windfall: 1,000 yen</translation>
    </message>
    <message>
        <source>1万円札を発見！どうしよう？</source>
        <translation>Found a 10,000 yen note! What now?</translation>
    </message>
    <message>
        <source>2000円の収入</source>
        <translation>Income: 2,000 yen</translation>
    </message>
    <message>
        <source>2度寝した・・・ZZZzzz・・・</source>
        <translation>Went back to sleep... ZZZzzz...</translation>
    </message>
    <message>
        <source>2度寝する</source>
        <translation>Go back to sleep</translation>
    </message>
    <message>
        <source>30000円の収入</source>
        <translation>Income: 30,000 yen</translation>
    </message>
    <message>
        <source>30000円の支出</source>
        <translation>Expense: 30,000 yen</translation>
    </message>
    <message>
        <source>3000円の収入</source>
        <translation>Income: 3,000 yen</translation>
    </message>
    <message>
        <source>3000円の支出</source>
        <translation>Expense: 3,000 yen</translation>
    </message>
    <message>
        <source>3000円の臨時収入</source>
        <translation>Windfall: 3,000 yen</translation>
    </message>
    <message>
        <source>4000円の収入</source>
        <translation>Income: 4,000 yen</translation>
    </message>
    <message>
        <source>50000円の収入</source>
        <translation>Income: 50,000 yen</translation>
    </message>
    <message>
        <source>5000円の収入</source>
        <translation>Income: 5,000 yen</translation>
    </message>
    <message>
        <source>5000円の支出</source>
        <translation>Expense: 5,000 yen</translation>
    </message>
    <message>
        <source>7000円の収入</source>
        <translation>Income: 7,000 yen</translation>
    </message>
    <message>
        <source>8000円の収入</source>
        <translation>Income: 8,000 yen</translation>
    </message>
    <message>
        <source>SNAPの宙野リク</source>
        <translation>Riku Sorano of SNAP</translation>
    </message>
    <message>
        <source>TV局AD</source>
        <translation>TV studio runner</translation>
    </message>
    <message>
        <source>TV局でADのバイトをした・・・</source>
        <translation>Worked as a runner at a TV studio...</translation>
    </message>
    <message>
        <source>Tシャツ</source>
        <translation>T-shirt</translation>
    </message>
    <message>
        <source>Yシャツ</source>
        <translation>Dress shirt</translation>
    </message>
    <message>
        <source>「お金持ちで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Moneybags Award” goes to...</translation>
    </message>
    <message>
        <source>「かしこいで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Big Brain Award” goes to...</translation>
    </message>
    <message>
        <source>「きれい好きで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Squeaky Clean Award” goes to...</translation>
    </message>
    <message>
        <source>「すみませーん！ちょっといいですかぁ？」</source>
        <translation>“Excuuuse me! Got a minute?”</translation>
    </message>
    <message>
        <source>「まず、最初に手数料がいるんだよー」お金を払って待つこと数日・・・</source>
        <translation>“First there&apos;s a small fee, see?” Paid up and waited for days...</translation>
    </message>
    <message>
        <source>「カッコイイで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Too Cool Award” goes to...</translation>
    </message>
    <message>
        <source>「コレクターで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Collector Award” goes to...</translation>
    </message>
    <message>
        <source>「タイタンニック」を見に行った</source>
        <translation>Went to see “Titannic”</translation>
    </message>
    <message>
        <source>「ハムスターパニック」を見に行った</source>
        <translation>Went to see “Hamster Panic”</translation>
    </message>
    <message>
        <source>「モテるで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Ladies&apos; Man Award” goes to...</translation>
    </message>
    <message>
        <source>「人気者で賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Mr. Popular Award” goes to...</translation>
    </message>
    <message>
        <source>「俺の兄貴になってください」・・・・あれっ？</source>
        <translation>“Please be my big bro”... huh?</translation>
    </message>
    <message>
        <source>「力持ちで賞」見事栄冠に輝いたのは・・・</source>
        <translation>And the “Mighty Muscles Award” goes to...</translation>
    </message>
    <message>
        <source>「君！モデルをやらないかい？」と声をかけられた</source>
        <translation>“You there! Ever thought of modelling?” a man called out</translation>
    </message>
    <message>
        <source>あかり</source>
        <translation>Akari</translation>
    </message>
    <message>
        <source>あかり　家事手伝い</source>
        <translation>Akari, helping out at home</translation>
    </message>
    <message>
        <source>あっ、お財布が無い！</source>
        <translation>Oh no, my wallet&apos;s gone!</translation>
    </message>
    <message>
        <source>あっ！宝くじの当選番号が載ってる・・・なんと、大当たりー！！</source>
        <translation>Hey! The lottery numbers... I hit the jackpot!!</translation>
    </message>
    <message>
        <source>あっ！挟んであった千円札を見つけた！ラッキー</source>
        <translation>Hey! A 1,000 yen note tucked inside! Lucky!</translation>
    </message>
    <message>
        <source>あまりの暑さに倒れてしまった</source>
        <translation>Fainted from the heat</translation>
    </message>
    <message>
        <source>ある日、散歩をしていると・・・</source>
        <translation>One day, out for a walk...</translation>
    </message>
    <message>
        <source>あれっ、女の子だ！ラッキー</source>
        <translation>Huh, it&apos;s a girl! Lucky!</translation>
    </message>
    <message>
        <source>いい事をしたら気分が良くなった</source>
        <translation>Doing a good deed felt great</translation>
    </message>
    <message>
        <source>いい事をして気分が良くなった</source>
        <translation>Did a good deed and felt great</translation>
    </message>
    <message>
        <source>いい夢を見られた</source>
        <translation>Had a lovely dream</translation>
    </message>
    <message>
        <source>いい運動になった</source>
        <translation>Good exercise, anyway</translation>
    </message>
    <message>
        <source>いよいよエンディング「Glimrow No.1コンテスト」です！</source>
        <translation>At last, the finale: the “Glimrow No.1 Contest”!</translation>
    </message>
    <message>
        <source>えり</source>
        <translation>Eri</translation>
    </message>
    <message>
        <source>えり　アイドル</source>
        <translation>Eri, pop idol</translation>
    </message>
    <message>
        <source>おつかれさまでした！</source>
        <translation>Thanks for playing!</translation>
    </message>
    <message>
        <source>おぼれた・・・</source>
        <translation>Nearly drowned...</translation>
    </message>
    <message>
        <source>おや？二つ出てきたぞ</source>
        <translation>Huh? Two came out at once</translation>
    </message>
    <message>
        <source>お互いに情報交換をした</source>
        <translation>Swapped tips with each other</translation>
    </message>
    <message>
        <source>お勧めのスポーツクラブあるんだけど？</source>
        <translation>I know a great gym. Want to come?</translation>
    </message>
    <message>
        <source>お客さんの歌を聞いて勉強した</source>
        <translation>Learned a lot listening to the customers sing</translation>
    </message>
    <message>
        <source>お店は休みだった・・・</source>
        <translation>The shop was closed...</translation>
    </message>
    <message>
        <source>お断りする</source>
        <translation>Say no</translation>
    </message>
    <message>
        <source>お礼に一割もらった！ラッキー</source>
        <translation>Got a 10% reward! Lucky!</translation>
    </message>
    <message>
        <source>お腹がゆるくなってしまった・・・</source>
        <translation>It upset his stomach...</translation>
    </message>
    <message>
        <source>お腹も快調、体重も減ってきたみたいだ</source>
        <translation>Stomach&apos;s happy and the weight&apos;s coming off</translation>
    </message>
    <message>
        <source>こういうのは大抵デマだからな・・・</source>
        <translation>These things are always a scam...</translation>
    </message>
    <message>
        <source>この子をナンパしてみる？</source>
        <translation>Try chatting her up?</translation>
    </message>
    <message>
        <source>これ、ケータイの番号なんだけど・・・</source>
        <translation>Here, this is my cell number...</translation>
    </message>
    <message>
        <source>さっぱりお客がつかなかった</source>
        <translation>Not a single customer asked for him</translation>
    </message>
    <message>
        <source>しかし、よく見ると彼女は中学の時の同級生！・・・しまった</source>
        <translation>But look, she&apos;s a classmate from junior high! ...Oops</translation>
    </message>
    <message>
        <source>しつこく追いかけられた・・・</source>
        <translation>She chased him relentlessly...</translation>
    </message>
    <message>
        <source>すみませーん、この猫なんですけどー</source>
        <translation>Excuse me, about this cat...</translation>
    </message>
    <message>
        <source>せっかくだから、寝だめしよう！ZZZzzz・・・</source>
        <translation>Might as well stock up on sleep! ZZZzzz...</translation>
    </message>
    <message>
        <source>せっかくだし、部屋の掃除でもしようかな</source>
        <translation>Might as well clean up the room</translation>
    </message>
    <message>
        <source>そこの喫茶店で話さない？</source>
        <translation>Want to talk at that café?</translation>
    </message>
    <message>
        <source>それでは、また次回の「Glimrow Street」でお会いしましょう！</source>
        <translation>See you next time on “Glimrow Street”!</translation>
    </message>
    <message>
        <source>それにしても、ゴツイのが来たらどうしよう・・・</source>
        <translation>What if some burly guy shows up...</translation>
    </message>
    <message>
        <source>たこ焼き代-3000円</source>
        <translation>Takoyaki eaten: -3,000 yen</translation>
    </message>
    <message>
        <source>たこ焼き屋</source>
        <translation>Takoyaki stand</translation>
    </message>
    <message>
        <source>たこ焼き屋でバイトをした・・・</source>
        <translation>Worked at a takoyaki stand...</translation>
    </message>
    <message>
        <source>ちょうど落とし主が来ていた</source>
        <translation>The owner happened to be there</translation>
    </message>
    <message>
        <source>ちょっとそこの居酒屋に行かない？</source>
        <translation>Fancy a drink at that pub?</translation>
    </message>
    <message>
        <source>つまみ食いをしすぎて太ってしまった</source>
        <translation>Snacked on the stock and put on weight</translation>
    </message>
    <message>
        <source>どうせアンケート調査か宗教の勧誘だろう</source>
        <translation>Probably a survey or some cult anyway</translation>
    </message>
    <message>
        <source>なかなか効果が出ないなぁ・・・でも、もうちょっと続けてみよう</source>
        <translation>Not working yet... but let&apos;s keep at it</translation>
    </message>
    <message>
        <source>なにをしようかな？</source>
        <translation>What shall I do?</translation>
    </message>
    <message>
        <source>なんとビックリ、背が伸びた！</source>
        <translation>Unbelievable, he got taller!</translation>
    </message>
    <message>
        <source>ひたすら寝る</source>
        <translation>Sleep all day</translation>
    </message>
    <message>
        <source>ひっかかれた・・・</source>
        <translation>Got scratched...</translation>
    </message>
    <message>
        <source>ひ弱君から卒業、たくましくなった！</source>
        <translation>No more weakling: he&apos;s tough now!</translation>
    </message>
    <message>
        <source>まだ外は真っ暗だ・・・どうしよう？</source>
        <translation>Still pitch dark outside... what now?</translation>
    </message>
    <message>
        <source>もっといいお店を紹介してもらった！</source>
        <translation>Got told about an even better shop!</translation>
    </message>
    <message>
        <source>やったー！シャイアンツの勝利だー！！</source>
        <translation>Yes! The Shyants win!!</translation>
    </message>
    <message>
        <source>やっぱりデマだった・・・</source>
        <translation>It was a scam after all...</translation>
    </message>
    <message>
        <source>やっぱりデマだった・・・買わなくてよかった</source>
        <translation>A scam after all... glad I didn&apos;t buy it</translation>
    </message>
    <message>
        <source>やっぱり売れなかった・・・飼ってくれる人を探した</source>
        <translation>Nobody bought it... so he found it a home</translation>
    </message>
    <message>
        <source>やっぱり怪しい仕事だった・・・慌てて逃げ出した</source>
        <translation>A shady job after all... he ran for it</translation>
    </message>
    <message>
        <source>やっぱり想像通りだった・・・</source>
        <translation>Just as he&apos;d feared...</translation>
    </message>
    <message>
        <source>やっぱり負けてしまった・・・</source>
        <translation>They lost, as usual...</translation>
    </message>
    <message>
        <source>よしよし、今ツナ缶あげるからなー</source>
        <translation>There, there, tuna&apos;s coming</translation>
    </message>
    <message>
        <source>アクセサリー、雑貨店</source>
        <translation>Accessories &amp; Gifts</translation>
    </message>
    <message>
        <source>アンケート調査だった・・・</source>
        <translation>It was a survey...</translation>
    </message>
    <message>
        <source>インターネットにはまってしまった</source>
        <translation>Got hooked on the Internet</translation>
    </message>
    <message>
        <source>エステサロン</source>
        <translation>Beauty Salon</translation>
    </message>
    <message>
        <source>カッコよさ、好感度が1UP</source>
        <translation>Cool, Charm +1</translation>
    </message>
    <message>
        <source>カッコよさ、好感度が2DOWN</source>
        <translation>Cool, Charm -2</translation>
    </message>
    <message>
        <source>カッコよさ、好感度が2UP</source>
        <translation>Cool, Charm +2</translation>
    </message>
    <message>
        <source>カッコよさ、好感度が3UP</source>
        <translation>Cool, Charm +3</translation>
    </message>
    <message>
        <source>カッコよさ、清潔感、好感度が2UP</source>
        <translation>Cool, Neatness, Charm +2</translation>
    </message>
    <message>
        <source>カッコよさ、清潔感が1UP</source>
        <translation>Cool, Neatness +1</translation>
    </message>
    <message>
        <source>カッコよさ、清潔感が2DOWN</source>
        <translation>Cool, Neatness -2</translation>
    </message>
    <message>
        <source>カッコよさ、清潔感が2UP</source>
        <translation>Cool, Neatness +2</translation>
    </message>
    <message>
        <source>カッコよさ、清潔感が3DOWN</source>
        <translation>Cool, Neatness -3</translation>
    </message>
    <message>
        <source>カッコよさが10UP</source>
        <translation>Cool +10</translation>
    </message>
    <message>
        <source>カッコよさが1DOWN</source>
        <translation>Cool -1</translation>
    </message>
    <message>
        <source>カッコよさが1UP</source>
        <translation>Cool +1</translation>
    </message>
    <message>
        <source>カッコよさが2UP</source>
        <translation>Cool +2</translation>
    </message>
    <message>
        <source>カッコよさが30UP</source>
        <translation>Cool +30</translation>
    </message>
    <message>
        <source>カッコよさが3UP</source>
        <translation>Cool +3</translation>
    </message>
    <message>
        <source>カッコよさが3UP、好感度1UP</source>
        <translation>Cool +3, Charm +1</translation>
    </message>
    <message>
        <source>カッコよさが5UP</source>
        <translation>Cool +5</translation>
    </message>
    <message>
        <source>カラオケに誘う</source>
        <translation>Invite her to karaoke</translation>
    </message>
    <message>
        <source>カラオケ屋</source>
        <translation>Karaoke bar</translation>
    </message>
    <message>
        <source>カラオケ屋でバイトをした・・・</source>
        <translation>Worked at a karaoke bar...</translation>
    </message>
    <message>
        <source>カラオケ行こうよ！</source>
        <translation>Let&apos;s go do karaoke!</translation>
    </message>
    <message>
        <source>カーショップ</source>
        <translation>Car Dealer</translation>
    </message>
    <message>
        <source>キャップ</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>キンキッズの霧野ダン</source>
        <translation>Dan Kirino of Kinkids</translation>
    </message>
    <message>
        <source>キーホルダーを買った友達が背が伸びたらしい・・・買えばよかったかな</source>
        <translation>A friend who bought one grew taller... should&apos;ve bought it</translation>
    </message>
    <message>
        <source>キーホルダー代-10000円</source>
        <translation>Key ring: -10,000 yen</translation>
    </message>
    <message>
        <source>クリスティーヌ</source>
        <translation>Christine</translation>
    </message>
    <message>
        <source>クリスティーヌ　英会話講師</source>
        <translation>Christine, English teacher</translation>
    </message>
    <message>
        <source>ケータイの番号教えてくれる？</source>
        <translation>Can I have your cell number?</translation>
    </message>
    <message>
        <source>コンビニ</source>
        <translation>Convenience Store</translation>
    </message>
    <message>
        <source>コンビニに行った帰り道・・・</source>
        <translation>On the way back from the convenience store...</translation>
    </message>
    <message>
        <source>コンビニの店員をした・・・</source>
        <translation>Worked at a convenience store...</translation>
    </message>
    <message>
        <source>コート</source>
        <translation>Coat</translation>
    </message>
    <message>
        <source>サングラス</source>
        <translation>Sunglasses</translation>
    </message>
    <message>
        <source>シャイアンツの勝利！タイカースなんて目じゃないぜ！！</source>
        <translation>Shyants win! The Tycers never stood a chance!!</translation>
    </message>
    <message>
        <source>ショッピングに誘う</source>
        <translation>Invite her shopping</translation>
    </message>
    <message>
        <source>ジャケット</source>
        <translation>Jacket</translation>
    </message>
    <message>
        <source>ジーンズ</source>
        <translation>Jeans</translation>
    </message>
    <message>
        <source>スイミングスクールに通ってみた</source>
        <translation>Joined a swimming school</translation>
    </message>
    <message>
        <source>スニーカー</source>
        <translation>Sneakers</translation>
    </message>
    <message>
        <source>スベスベの肌になった</source>
        <translation>Skin as smooth as silk</translation>
    </message>
    <message>
        <source>スポーツカー</source>
        <translation>Sports car</translation>
    </message>
    <message>
        <source>スポーツクラブに誘う</source>
        <translation>Invite her to the gym</translation>
    </message>
    <message>
        <source>タイカースのファンと喧嘩になった</source>
        <translation>Got into a fight with Tycers fans</translation>
    </message>
    <message>
        <source>タイカースファンはこれくらではめげない！気合を入れなおした</source>
        <translation>A Tycers fan never gives up! Fired up all over again</translation>
    </message>
    <message>
        <source>タンスの角に小指をぶつけてしまった</source>
        <translation>Stubbed his toe on the dresser</translation>
    </message>
    <message>
        <source>ダイエットに挑戦してみよう！どの方法がいいかな？</source>
        <translation>Time for a diet! Which one should I try?</translation>
    </message>
    <message>
        <source>ダンには似てないが、これはこれでいい感じだ</source>
        <translation>Looks nothing like Dan, but it works anyway</translation>
    </message>
    <message>
        <source>チラシ配り</source>
        <translation>Handing out flyers</translation>
    </message>
    <message>
        <source>チラシ配りのバイトをした・・・</source>
        <translation>Worked handing out flyers...</translation>
    </message>
    <message>
        <source>ツナ缶をあげる</source>
        <translation>Give it tuna</translation>
    </message>
    <message>
        <source>テレビをつけた・・・</source>
        <translation>Turned on the TV...</translation>
    </message>
    <message>
        <source>テレビをつけてみた・・・</source>
        <translation>Switched on the TV...</translation>
    </message>
    <message>
        <source>テレビをつけてみる</source>
        <translation>Turn on the TV</translation>
    </message>
    <message>
        <source>テレビを見る</source>
        <translation>Watch TV</translation>
    </message>
    <message>
        <source>ディレクターに目をかけてもらった</source>
        <translation>The director took a liking to him</translation>
    </message>
    <message>
        <source>デート代-%1円</source>
        <translation>Date: -%1 yen</translation>
    </message>
    <message>
        <source>ナンパに成功した！</source>
        <translation>The pick-up worked!</translation>
    </message>
    <message>
        <source>ナンパは失敗した・・・</source>
        <translation>The pick-up failed...</translation>
    </message>
    <message>
        <source>ナンパ回数%1回中%2回成功！</source>
        <translation>Pick-ups: %2 of %1 attempts succeeded!</translation>
    </message>
    <message>
        <source>ナンパ成功回数+1</source>
        <translation>Pick-ups +1</translation>
    </message>
    <message>
        <source>ニキビが目立たなくなった</source>
        <translation>The pimples are barely visible now</translation>
    </message>
    <message>
        <source>ネコババしちゃえ！</source>
        <translation>Keep it!</translation>
    </message>
    <message>
        <source>ネコババする</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <source>ネックレスA</source>
        <translation>Necklace A</translation>
    </message>
    <message>
        <source>ネックレスB</source>
        <translation>Necklace B</translation>
    </message>
    <message>
        <source>ハムスターを飼いたくなった・・・早速購入</source>
        <translation>Now he wants a hamster... bought one on the spot</translation>
    </message>
    <message>
        <source>ハーフパンツ</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>バイクで転倒！足の骨を折ってしまった</source>
        <translation>Crashed the scooter! Broke a leg</translation>
    </message>
    <message>
        <source>バイクの運転がうまくなった！</source>
        <translation>Became a better scooter rider!</translation>
    </message>
    <message>
        <source>バイトをしてお金を稼ごう！</source>
        <translation>Time to earn some money with a part-time job!</translation>
    </message>
    <message>
        <source>バッグA</source>
        <translation>Bag A</translation>
    </message>
    <message>
        <source>バッグB</source>
        <translation>Bag B</translation>
    </message>
    <message>
        <source>バングル</source>
        <translation>Bangle</translation>
    </message>
    <message>
        <source>パソコンで生活向上！</source>
        <translation>The computer made life better!</translation>
    </message>
    <message>
        <source>パソコン代+インターネット費用-200000円</source>
        <translation>Computer + Internet: -200,000 yen</translation>
    </message>
    <message>
        <source>パソコン代-100000円</source>
        <translation>Computer: -100,000 yen</translation>
    </message>
    <message>
        <source>パック</source>
        <translation>Face mask</translation>
    </message>
    <message>
        <source>パーカー</source>
        <translation>Hoodie</translation>
    </message>
    <message>
        <source>パーマ代-20000円</source>
        <translation>Perm: -20,000 yen</translation>
    </message>
    <message>
        <source>パーマ代-5000円</source>
        <translation>Perm: -5,000 yen</translation>
    </message>
    <message>
        <source>パーマ＆メッシュ代-8000円</source>
        <translation>Perm &amp; highlights: -8,000 yen</translation>
    </message>
    <message>
        <source>ビビアン</source>
        <translation>Vivian</translation>
    </message>
    <message>
        <source>ビビアン　留学生</source>
        <translation>Vivian, exchange student</translation>
    </message>
    <message>
        <source>ビル建設</source>
        <translation>Building site</translation>
    </message>
    <message>
        <source>ビル建設のバイトをした・・・</source>
        <translation>Worked on a building site...</translation>
    </message>
    <message>
        <source>ピアスA</source>
        <translation>Earring A</translation>
    </message>
    <message>
        <source>ピアスB</source>
        <translation>Earring B</translation>
    </message>
    <message>
        <source>ピザ配達</source>
        <translation>Pizza delivery</translation>
    </message>
    <message>
        <source>ピザ配達のバイトをした・・・</source>
        <translation>Worked delivering pizza...</translation>
    </message>
    <message>
        <source>ファンデーション</source>
        <translation>Foundation</translation>
    </message>
    <message>
        <source>フェイスクリーム</source>
        <translation>Face cream</translation>
    </message>
    <message>
        <source>ブリーチ＆カラー代-10000円</source>
        <translation>Bleach &amp; colour: -10,000 yen</translation>
    </message>
    <message>
        <source>ブルゾン</source>
        <translation>Bomber jacket</translation>
    </message>
    <message>
        <source>ブレスレットA</source>
        <translation>Bracelet A</translation>
    </message>
    <message>
        <source>ブレスレットB</source>
        <translation>Bracelet B</translation>
    </message>
    <message>
        <source>ブロンズ肌になった</source>
        <translation>Got a bronze tan</translation>
    </message>
    <message>
        <source>プリクラとろうよ</source>
        <translation>Let&apos;s take photo booth pics</translation>
    </message>
    <message>
        <source>プリクラを取る</source>
        <translation>Take photo booth pics</translation>
    </message>
    <message>
        <source>プロテイン</source>
        <translation>Protein shake</translation>
    </message>
    <message>
        <source>プロ野球観戦にやってきた！</source>
        <translation>Off to a pro baseball game!</translation>
    </message>
    <message>
        <source>ヘアサロン</source>
        <translation>Hair Salon</translation>
    </message>
    <message>
        <source>ベスト</source>
        <translation>Vest</translation>
    </message>
    <message>
        <source>ペットショップ</source>
        <translation>Pet shop</translation>
    </message>
    <message>
        <source>ペットショップでバイトをした・・・</source>
        <translation>Worked at a pet shop...</translation>
    </message>
    <message>
        <source>ペットショップに持っていく</source>
        <translation>Take it to a pet shop</translation>
    </message>
    <message>
        <source>ホスト</source>
        <translation>Host club</translation>
    </message>
    <message>
        <source>ホストのバイトをした・・・</source>
        <translation>Worked as a host at a host club...</translation>
    </message>
    <message>
        <source>ホストはホストでも、違うホストだった</source>
        <translation>It was a host club... just not that kind</translation>
    </message>
    <message>
        <source>ボクサー式スリープダイエット</source>
        <translation>Boxer&apos;s sleep diet</translation>
    </message>
    <message>
        <source>ボクサー式スリープダイエットで、寝ながらやせるぞ！</source>
        <translation>The boxer&apos;s sleep diet: slim down while you snooze!</translation>
    </message>
    <message>
        <source>ボクシング</source>
        <translation>Boxing</translation>
    </message>
    <message>
        <source>ボクシングジムに入門した・・・</source>
        <translation>Joined a boxing gym...</translation>
    </message>
    <message>
        <source>ボコボコに殴られた・・・</source>
        <translation>Got beaten black and blue...</translation>
    </message>
    <message>
        <source>ポロシャツ</source>
        <translation>Polo shirt</translation>
    </message>
    <message>
        <source>マリー</source>
        <translation>Marie</translation>
    </message>
    <message>
        <source>マリー　モデル</source>
        <translation>Marie, model</translation>
    </message>
    <message>
        <source>ムース</source>
        <translation>Hair mousse</translation>
    </message>
    <message>
        <source>ヨーグルトダイエット</source>
        <translation>Yogurt diet</translation>
    </message>
    <message>
        <source>ヨーグルトダイエットで、体の中から健康にしてやせよう！</source>
        <translation>The yogurt diet: get healthy from the inside and slim down!</translation>
    </message>
    <message>
        <source>ヨーグルト代-3000円</source>
        <translation>Yogurt: -3,000 yen</translation>
    </message>
    <message>
        <source>ラブレターが届いた！なになに・・・</source>
        <translation>A love letter arrived! Let&apos;s see...</translation>
    </message>
    <message>
        <source>リュック</source>
        <translation>Backpack</translation>
    </message>
    <message>
        <source>リングA</source>
        <translation>Ring A</translation>
    </message>
    <message>
        <source>リングB</source>
        <translation>Ring B</translation>
    </message>
    <message>
        <source>ワレモノの荷物を落としてしまった！</source>
        <translation>Dropped a parcel marked FRAGILE!</translation>
    </message>
    <message>
        <source>・・・あっ、財布が無い！</source>
        <translation>...Hey, my wallet&apos;s gone!</translation>
    </message>
    <message>
        <source>・・・でも、あからさまに怪しいオヤジだ</source>
        <translation>...but he&apos;s one seriously shady old guy</translation>
    </message>
    <message>
        <source>・・・と思ったら、去年の雑誌だった</source>
        <translation>...then he noticed it was last year&apos;s magazine</translation>
    </message>
    <message>
        <source>・・・該当者はいませんでした</source>
        <translation>...nobody, this time</translation>
    </message>
    <message>
        <source>一つ返事でOKした</source>
        <translation>Said yes on the spot</translation>
    </message>
    <message>
        <source>一割いただいた！</source>
        <translation>Got a 10% reward!</translation>
    </message>
    <message>
        <source>一応会ってみる</source>
        <translation>Meet anyway</translation>
    </message>
    <message>
        <source>一日頑張ったおかげで、すっかりピカピカになった！</source>
        <translation>A whole day&apos;s work and it&apos;s sparkling clean!</translation>
    </message>
    <message>
        <source>一気に読破した！</source>
        <translation>Read it in one go!</translation>
    </message>
    <message>
        <source>一緒に行く</source>
        <translation>Go together</translation>
    </message>
    <message>
        <source>丁重にお断りした</source>
        <translation>Politely declined</translation>
    </message>
    <message>
        <source>万が一の事態に備えて体を鍛えた</source>
        <translation>Trained hard, just in case</translation>
    </message>
    <message>
        <source>下手な歌ばかり聞かされて頭が痛くなった</source>
        <translation>All that bad singing gave him a headache</translation>
    </message>
    <message>
        <source>不信人物を捕まえた！</source>
        <translation>Caught an intruder!</translation>
    </message>
    <message>
        <source>不審人物と間違えられて警察に連れて行かれた</source>
        <translation>Mistaken for a prowler and hauled off by the police</translation>
    </message>
    <message>
        <source>世間話をする</source>
        <translation>Make small talk</translation>
    </message>
    <message>
        <source>中古車</source>
        <translation>Used car</translation>
    </message>
    <message>
        <source>中吉だ！</source>
        <translation>Good luck!</translation>
    </message>
    <message>
        <source>久しぶりの休日・・・何をしようかな？</source>
        <translation>A day off at last... what shall I do?</translation>
    </message>
    <message>
        <source>予想以上に面白かった！大笑いしてストレス解消</source>
        <translation>Funnier than expected! Laughed all the stress away</translation>
    </message>
    <message>
        <source>交番に届ける</source>
        <translation>Hand it to the police</translation>
    </message>
    <message>
        <source>今回Glimrow No.1に輝いたのは・・・</source>
        <translation>And this time&apos;s Glimrow No.1 is...</translation>
    </message>
    <message>
        <source>今回はやめておく</source>
        <translation>Not this time</translation>
    </message>
    <message>
        <source>今日こそ勝ってくれタイカース！</source>
        <translation>Today you win, Tycers!</translation>
    </message>
    <message>
        <source>今日は映画を見に行こう！どの映画にしようかな？</source>
        <translation>Let&apos;s go to the movies! Which one?</translation>
    </message>
    <message>
        <source>今日も負けてしまった・・・</source>
        <translation>Lost again today...</translation>
    </message>
    <message>
        <source>今時パソコンくらい使えないとね</source>
        <translation>These days you&apos;ve got to know computers</translation>
    </message>
    <message>
        <source>似合わなかった・・・</source>
        <translation>It didn&apos;t suit him...</translation>
    </message>
    <message>
        <source>体力、カッコよさが1DOWN</source>
        <translation>Strength, Cool -1</translation>
    </message>
    <message>
        <source>体力、カッコよさが1UP</source>
        <translation>Strength, Cool +1</translation>
    </message>
    <message>
        <source>体力、カッコよさが2DOWN</source>
        <translation>Strength, Cool -2</translation>
    </message>
    <message>
        <source>体力、カッコよさが2UP</source>
        <translation>Strength, Cool +2</translation>
    </message>
    <message>
        <source>体力、カッコよさが3UP</source>
        <translation>Strength, Cool +3</translation>
    </message>
    <message>
        <source>体力、好感度が1DOWN</source>
        <translation>Strength, Charm -1</translation>
    </message>
    <message>
        <source>体力、好感度が1UP</source>
        <translation>Strength, Charm +1</translation>
    </message>
    <message>
        <source>体力、好感度が2UP</source>
        <translation>Strength, Charm +2</translation>
    </message>
    <message>
        <source>体力、清潔感が2DOWN</source>
        <translation>Strength, Neatness -2</translation>
    </message>
    <message>
        <source>体力、清潔感が3DOWN</source>
        <translation>Strength, Neatness -3</translation>
    </message>
    <message>
        <source>体力、知力、カッコよさ、好感度が2UP</source>
        <translation>Strength, Smarts, Cool, Charm +2</translation>
    </message>
    <message>
        <source>体力が10DOWN</source>
        <translation>Strength -10</translation>
    </message>
    <message>
        <source>体力が1DOWN</source>
        <translation>Strength -1</translation>
    </message>
    <message>
        <source>体力が1DOWN、好感度が2UP</source>
        <translation>Strength -1, Charm +2</translation>
    </message>
    <message>
        <source>体力が1UP</source>
        <translation>Strength +1</translation>
    </message>
    <message>
        <source>体力が1UP、好感度が3UP</source>
        <translation>Strength +1, Charm +3</translation>
    </message>
    <message>
        <source>体力が2DOWN</source>
        <translation>Strength -2</translation>
    </message>
    <message>
        <source>体力が2DOWN、好感度が1UP</source>
        <translation>Strength -2, Charm +1</translation>
    </message>
    <message>
        <source>体力が2DOWN、好感度が2UP</source>
        <translation>Strength -2, Charm +2</translation>
    </message>
    <message>
        <source>体力が2UP</source>
        <translation>Strength +2</translation>
    </message>
    <message>
        <source>体力が30UP</source>
        <translation>Strength +30</translation>
    </message>
    <message>
        <source>体力が3DOWN</source>
        <translation>Strength -3</translation>
    </message>
    <message>
        <source>体力が3UP</source>
        <translation>Strength +3</translation>
    </message>
    <message>
        <source>体力が5UP</source>
        <translation>Strength +5</translation>
    </message>
    <message>
        <source>何かやってみようかな？</source>
        <translation>Maybe I&apos;ll try something?</translation>
    </message>
    <message>
        <source>何か買おうかな？</source>
        <translation>Maybe I&apos;ll buy something?</translation>
    </message>
    <message>
        <source>何だか健康になったみたいだ！</source>
        <translation>Feeling healthier somehow!</translation>
    </message>
    <message>
        <source>何と、タイカースが勝ってしまった！皆で宴会を開いた！</source>
        <translation>The Tycers actually won! Everyone threw a party!</translation>
    </message>
    <message>
        <source>何と、怪しいオヤジは有名なカメラマンだった！断って損した・・・</source>
        <translation>The shady old guy was a famous photographer! What a waste...</translation>
    </message>
    <message>
        <source>何とか逃げ切った</source>
        <translation>Somehow got away</translation>
    </message>
    <message>
        <source>何の話だろう・・・ワクワク</source>
        <translation>What could it be... how exciting</translation>
    </message>
    <message>
        <source>何もやっていなかった・・・</source>
        <translation>Nothing on at all...</translation>
    </message>
    <message>
        <source>余計に恋心を燃え上がらせてしまった！</source>
        <translation>It only fanned the flames of love!</translation>
    </message>
    <message>
        <source>作品をフリーマーケットに出してみたところ・・・</source>
        <translation>Put his pottery up at a flea market...</translation>
    </message>
    <message>
        <source>使いこなせなかった・・・</source>
        <translation>Couldn&apos;t figure it out...</translation>
    </message>
    <message>
        <source>全身にあせもが出来てしまった・・・</source>
        <translation>Heat rash all over...</translation>
    </message>
    <message>
        <source>典子</source>
        <translation>Noriko</translation>
    </message>
    <message>
        <source>典子　家事手伝い</source>
        <translation>Noriko, helping out at home</translation>
    </message>
    <message>
        <source>出来上がっていくビルを見て夢と希望を持った</source>
        <translation>Watching the building rise gave him big dreams</translation>
    </message>
    <message>
        <source>勉強そっちのけで教え子と遊んでしまった</source>
        <translation>Forgot the lesson and played with the kid instead</translation>
    </message>
    <message>
        <source>動物に手をかまれた！</source>
        <translation>An animal bit his hand!</translation>
    </message>
    <message>
        <source>動物の世話をして心が優しくなった</source>
        <translation>Caring for animals softened his heart</translation>
    </message>
    <message>
        <source>化粧品店</source>
        <translation>Cosmetics Shop</translation>
    </message>
    <message>
        <source>化粧水</source>
        <translation>Skin toner</translation>
    </message>
    <message>
        <source>古風な陶芸</source>
        <translation>Old-school pottery</translation>
    </message>
    <message>
        <source>右のおみくじを取る</source>
        <translation>Take the right fortune</translation>
    </message>
    <message>
        <source>同性にも優しいと評判が良くなった</source>
        <translation>Now known as kind even to guys</translation>
    </message>
    <message>
        <source>君はどちらのファン？</source>
        <translation>Which team are you rooting for?</translation>
    </message>
    <message>
        <source>周りはカップルだらけで、悲しくなった</source>
        <translation>Surrounded by couples... how sad</translation>
    </message>
    <message>
        <source>喫茶店でお話する</source>
        <translation>Chat at a café</translation>
    </message>
    <message>
        <source>困っていると、%1がやってきた！</source>
        <translation>Just then, %1 came along!</translation>
    </message>
    <message>
        <source>報酬30000円</source>
        <translation>Fee: 30,000 yen</translation>
    </message>
    <message>
        <source>外車</source>
        <translation>Foreign car</translation>
    </message>
    <message>
        <source>大凶だ！</source>
        <translation>Terrible luck!</translation>
    </message>
    <message>
        <source>大吉だ！</source>
        <translation>Excellent luck!</translation>
    </message>
    <message>
        <source>大失敗した・・・</source>
        <translation>A total disaster...</translation>
    </message>
    <message>
        <source>女の子にモテモテだった</source>
        <translation>The ladies loved him</translation>
    </message>
    <message>
        <source>女の子に声をかけられた！</source>
        <translation>A girl spoke to him!</translation>
    </message>
    <message>
        <source>好感度が1UP</source>
        <translation>Charm +1</translation>
    </message>
    <message>
        <source>好感度が2DOWN</source>
        <translation>Charm -2</translation>
    </message>
    <message>
        <source>好感度が2UP</source>
        <translation>Charm +2</translation>
    </message>
    <message>
        <source>好感度が3UP</source>
        <translation>Charm +3</translation>
    </message>
    <message>
        <source>子供達の人気者になった</source>
        <translation>The kids adored him</translation>
    </message>
    <message>
        <source>宅急便</source>
        <translation>Parcel delivery</translation>
    </message>
    <message>
        <source>宅配便のバイトをした・・・</source>
        <translation>Worked delivering parcels...</translation>
    </message>
    <message>
        <source>宙野リクと言えば、ロン毛がポイントだよな・・・</source>
        <translation>Riku Sorano is all about the long hair...</translation>
    </message>
    <message>
        <source>宝くじが大当たりした！</source>
        <translation>Won the lottery jackpot!</translation>
    </message>
    <message>
        <source>家庭教師</source>
        <translation>Private tutor</translation>
    </message>
    <message>
        <source>家庭教師のバイトをした・・・</source>
        <translation>Worked as a private tutor...</translation>
    </message>
    <message>
        <source>寝すぎた・・・</source>
        <translation>Overslept...</translation>
    </message>
    <message>
        <source>寝すぎて、かえって疲れてしまった・・・</source>
        <translation>Slept so much he&apos;s even more tired...</translation>
    </message>
    <message>
        <source>尾行がバレて仕事は失敗した</source>
        <translation>Got spotted tailing the target; job failed</translation>
    </message>
    <message>
        <source>居酒屋に誘う</source>
        <translation>Invite her for a drink</translation>
    </message>
    <message>
        <source>届いたキーホルダーを身に付けてみた・・・</source>
        <translation>The key ring arrived; put it on...</translation>
    </message>
    <message>
        <source>屋台を引いて売りまくった</source>
        <translation>Pulled the cart around and sold loads</translation>
    </message>
    <message>
        <source>左のおみくじを取る</source>
        <translation>Take the left fortune</translation>
    </message>
    <message>
        <source>師匠にしごかれまくった・・・</source>
        <translation>The master worked him to the bone...</translation>
    </message>
    <message>
        <source>常勝シャイアンツ</source>
        <translation>Shyants, always winning</translation>
    </message>
    <message>
        <source>延々と説明したが、分かってもらえなかった・・・</source>
        <translation>Explained forever, but they just didn&apos;t get it...</translation>
    </message>
    <message>
        <source>弁償代-10000円</source>
        <translation>Damages: -10,000 yen</translation>
    </message>
    <message>
        <source>弁償代-5000円</source>
        <translation>Damages: -5,000 yen</translation>
    </message>
    <message>
        <source>引き受ける</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>強盗に襲われて負傷した！</source>
        <translation>Hurt in a robbery!</translation>
    </message>
    <message>
        <source>急にモテモテになった！</source>
        <translation>Suddenly the girls love him!</translation>
    </message>
    <message>
        <source>急に熱が出てきた！</source>
        <translation>Came down with a sudden fever!</translation>
    </message>
    <message>
        <source>怪しいオヤジは、何と有名なカメラマンだった！</source>
        <translation>The shady old guy was a famous photographer!</translation>
    </message>
    <message>
        <source>悪い噂が立ってしまった・・・</source>
        <translation>Now there are nasty rumours...</translation>
    </message>
    <message>
        <source>情報番組で最近の流行をチェックした！</source>
        <translation>Caught up on the latest trends on a lifestyle show!</translation>
    </message>
    <message>
        <source>意外な才能が開花した！</source>
        <translation>A hidden talent blossomed!</translation>
    </message>
    <message>
        <source>愛</source>
        <translation>Ai</translation>
    </message>
    <message>
        <source>愛　コンビニ店員</source>
        <translation>Ai, convenience store clerk</translation>
    </message>
    <message>
        <source>愛子</source>
        <translation>Aiko</translation>
    </message>
    <message>
        <source>愛子　コギャル</source>
        <translation>Aiko, trendy schoolgirl</translation>
    </message>
    <message>
        <source>感動した・・・</source>
        <translation>So moving...</translation>
    </message>
    <message>
        <source>感謝された</source>
        <translation>They were grateful</translation>
    </message>
    <message>
        <source>慣れない労働で腰を痛めてしまった</source>
        <translation>Not used to the work; hurt his back</translation>
    </message>
    <message>
        <source>慣れない早起きで体を壊した</source>
        <translation>Early mornings made him ill</translation>
    </message>
    <message>
        <source>所持金が足りません</source>
        <translation>Not enough money</translation>
    </message>
    <message>
        <source>手が荒れてしまった</source>
        <translation>His hands are all chapped</translation>
    </message>
    <message>
        <source>挨拶の仕方を覚えた！</source>
        <translation>Learned how to greet people!</translation>
    </message>
    <message>
        <source>捨て猫を発見！どうしよう・・・・</source>
        <translation>Found an abandoned cat! What now...</translation>
    </message>
    <message>
        <source>探偵助手</source>
        <translation>Detective&apos;s assistant</translation>
    </message>
    <message>
        <source>探偵助手のバイトをした・・・</source>
        <translation>Worked as a detective&apos;s assistant...</translation>
    </message>
    <message>
        <source>携帯の番号を渡す</source>
        <translation>Give her my number</translation>
    </message>
    <message>
        <source>携帯の番号を聞く</source>
        <translation>Ask for her number</translation>
    </message>
    <message>
        <source>教えてもらえなかった・・・</source>
        <translation>They wouldn&apos;t tell him...</translation>
    </message>
    <message>
        <source>教えてもらったとおりに行ってみると・・・</source>
        <translation>Followed the directions and...</translation>
    </message>
    <message>
        <source>教え子の成績がアップ！ご祝儀を沢山貰った</source>
        <translation>The student&apos;s grades soared! Got a fat bonus</translation>
    </message>
    <message>
        <source>散髪代-3000円</source>
        <translation>Haircut: -3,000 yen</translation>
    </message>
    <message>
        <source>数日後、ニュースで例のオヤジが詐欺師だったと判明！断ってよかったね</source>
        <translation>Days later the news said he was a con man! Good call</translation>
    </message>
    <message>
        <source>断るにしても、一度会って話さないとね</source>
        <translation>Even to say no, I should meet them once</translation>
    </message>
    <message>
        <source>新たな趣味を身につけよう！</source>
        <translation>Time to take up a new hobby!</translation>
    </message>
    <message>
        <source>新聞を読んで知識を深めた</source>
        <translation>Reading the papers made him wiser</translation>
    </message>
    <message>
        <source>新聞配達</source>
        <translation>Newspaper round</translation>
    </message>
    <message>
        <source>新聞配達のバイトをした・・・</source>
        <translation>Worked a newspaper round...</translation>
    </message>
    <message>
        <source>日焼け代-2000円</source>
        <translation>Tanning: -2,000 yen</translation>
    </message>
    <message>
        <source>明菜</source>
        <translation>Akina</translation>
    </message>
    <message>
        <source>明菜　家事手伝い</source>
        <translation>Akina, helping out at home</translation>
    </message>
    <message>
        <source>映画でも見に行こっか？</source>
        <translation>Shall we catch a movie?</translation>
    </message>
    <message>
        <source>映画に誘う</source>
        <translation>Invite her to a movie</translation>
    </message>
    <message>
        <source>映画代+ハムスター飼育費-10000円</source>
        <translation>Movie + hamster: -10,000 yen</translation>
    </message>
    <message>
        <source>映画代-2000円</source>
        <translation>Movie ticket: -2,000 yen</translation>
    </message>
    <message>
        <source>晶</source>
        <translation>Akira</translation>
    </message>
    <message>
        <source>晶　エアロビ講師</source>
        <translation>Akira, aerobics instructor</translation>
    </message>
    <message>
        <source>智子</source>
        <translation>Tomoko</translation>
    </message>
    <message>
        <source>智子　モデル</source>
        <translation>Tomoko, model</translation>
    </message>
    <message>
        <source>暴漢に襲われて負傷した</source>
        <translation>Attacked by a thug and hurt</translation>
    </message>
    <message>
        <source>最先端のパソコン</source>
        <translation>Cutting-edge computer</translation>
    </message>
    <message>
        <source>有名な種類の猫だったらしく、高く売れた</source>
        <translation>Turned out to be a fancy breed; sold it for a lot</translation>
    </message>
    <message>
        <source>有名人のファッションを真似してみよう！誰をモデルにする？</source>
        <translation>Let&apos;s copy a celebrity&apos;s style! Who should it be?</translation>
    </message>
    <message>
        <source>朝の4時に目が覚めてしまった</source>
        <translation>Woke up at 4 in the morning</translation>
    </message>
    <message>
        <source>朝まで生テレビを見た</source>
        <translation>Watched a late-night debate show till dawn</translation>
    </message>
    <message>
        <source>未来</source>
        <translation>Miku</translation>
    </message>
    <message>
        <source>未来　短大生</source>
        <translation>Miku, college student</translation>
    </message>
    <message>
        <source>末吉だ！・・・ま、こんなもんかな</source>
        <translation>So-so luck! ...Well, that&apos;s life</translation>
    </message>
    <message>
        <source>本を読む</source>
        <translation>Read a book</translation>
    </message>
    <message>
        <source>桃子</source>
        <translation>Momoko</translation>
    </message>
    <message>
        <source>桃子　名門女子高生</source>
        <translation>Momoko, prep school girl</translation>
    </message>
    <message>
        <source>楽しかった</source>
        <translation>Had a great time</translation>
    </message>
    <message>
        <source>楽しくお話をした・・・</source>
        <translation>Had a fun chat...</translation>
    </message>
    <message>
        <source>残り物の弁当を貰って、食費が浮いた</source>
        <translation>Got the leftover bento; saved on food</translation>
    </message>
    <message>
        <source>毎日余った牛乳を飲み続けて背が伸びた！</source>
        <translation>Drank the leftover milk every day and grew taller!</translation>
    </message>
    <message>
        <source>毎朝運動して体力がついた</source>
        <translation>Exercise every morning built him up</translation>
    </message>
    <message>
        <source>気が付くと、高い英会話教材を買ってしまっていた！</source>
        <translation>Next thing he knew, he&apos;d bought a pricey English course!</translation>
    </message>
    <message>
        <source>気分が悪くなった</source>
        <translation>Felt sick</translation>
    </message>
    <message>
        <source>水泳</source>
        <translation>Swimming</translation>
    </message>
    <message>
        <source>汗をかいてダイエットになった</source>
        <translation>Sweated off some weight</translation>
    </message>
    <message>
        <source>汗を流して働いてスッキリした</source>
        <translation>Honest sweat felt great</translation>
    </message>
    <message>
        <source>治療費-10000円</source>
        <translation>Medical bill: -10,000 yen</translation>
    </message>
    <message>
        <source>洋品店</source>
        <translation>Clothing Store</translation>
    </message>
    <message>
        <source>洗顔料</source>
        <translation>Face wash</translation>
    </message>
    <message>
        <source>流行の頭になった</source>
        <translation>Now sporting the latest style</translation>
    </message>
    <message>
        <source>涙を誘う恋愛物語「タイタンニック」</source>
        <translation>Tearjerker romance “Titannic”</translation>
    </message>
    <message>
        <source>涼子</source>
        <translation>Ryoko</translation>
    </message>
    <message>
        <source>涼子　家事手伝い</source>
        <translation>Ryoko, helping out at home</translation>
    </message>
    <message>
        <source>深冬</source>
        <translation>Mifuyu</translation>
    </message>
    <message>
        <source>深冬　名門女子高生</source>
        <translation>Mifuyu, prep school girl</translation>
    </message>
    <message>
        <source>深夜の仕事で寝不足になった</source>
        <translation>Night shifts left him short of sleep</translation>
    </message>
    <message>
        <source>清掃員</source>
        <translation>Janitor</translation>
    </message>
    <message>
        <source>清掃員のバイトをした・・・</source>
        <translation>Worked as a janitor...</translation>
    </message>
    <message>
        <source>清潔感、好感度が1UP</source>
        <translation>Neatness, Charm +1</translation>
    </message>
    <message>
        <source>清潔感、好感度が2UP</source>
        <translation>Neatness, Charm +2</translation>
    </message>
    <message>
        <source>清潔感が1UP</source>
        <translation>Neatness +1</translation>
    </message>
    <message>
        <source>清潔感が2UP</source>
        <translation>Neatness +2</translation>
    </message>
    <message>
        <source>清潔感が3UP</source>
        <translation>Neatness +3</translation>
    </message>
    <message>
        <source>清潔感が4UP</source>
        <translation>Neatness +4</translation>
    </message>
    <message>
        <source>牛乳を盗み飲みしたらバレて怒られた</source>
        <translation>Caught sneaking a drink of milk and told off</translation>
    </message>
    <message>
        <source>牛乳代-1000円</source>
        <translation>Milk: -1,000 yen</translation>
    </message>
    <message>
        <source>牛乳配達</source>
        <translation>Milk round</translation>
    </message>
    <message>
        <source>牛乳配達のバイトをした・・・</source>
        <translation>Worked a milk round...</translation>
    </message>
    <message>
        <source>犬のウンコを踏んでしまった！</source>
        <translation>Stepped in dog poo!</translation>
    </message>
    <message>
        <source>珍しい埴輪を発見！一躍有名になった</source>
        <translation>Found a rare clay figure! Instantly famous</translation>
    </message>
    <message>
        <source>環</source>
        <translation>Tamaki</translation>
    </message>
    <message>
        <source>環　テニスコーチ</source>
        <translation>Tamaki, tennis coach</translation>
    </message>
    <message>
        <source>男からのラブレターなんかいらないや</source>
        <translation>Who needs a love letter from a guy?</translation>
    </message>
    <message>
        <source>男を磨くために情報収集だ！</source>
        <translation>Time to research how to be a better man!</translation>
    </message>
    <message>
        <source>町の人と触れ合った</source>
        <translation>Got to know the locals</translation>
    </message>
    <message>
        <source>町の地図を頑張って覚えた</source>
        <translation>Worked hard to learn the town map</translation>
    </message>
    <message>
        <source>発掘作業</source>
        <translation>Dig site</translation>
    </message>
    <message>
        <source>発掘作業の手伝いをした・・・</source>
        <translation>Helped out at an archaeological dig...</translation>
    </message>
    <message>
        <source>皿洗い</source>
        <translation>Dishwasher</translation>
    </message>
    <message>
        <source>皿洗いのバイトをした・・・</source>
        <translation>Worked washing dishes...</translation>
    </message>
    <message>
        <source>目立つ頭になった</source>
        <translation>Now his hair turns heads</translation>
    </message>
    <message>
        <source>相手もまんざらでも無い様子だ・・・どうする？</source>
        <translation>She seems kind of interested... what now?</translation>
    </message>
    <message>
        <source>真由香</source>
        <translation>Mayuka</translation>
    </message>
    <message>
        <source>真由香　フリーター</source>
        <translation>Mayuka, part-timer</translation>
    </message>
    <message>
        <source>知力、カッコよさが2UP</source>
        <translation>Smarts, Cool +2</translation>
    </message>
    <message>
        <source>知力が10UP</source>
        <translation>Smarts +10</translation>
    </message>
    <message>
        <source>知力が1DOWN</source>
        <translation>Smarts -1</translation>
    </message>
    <message>
        <source>知力が1UP</source>
        <translation>Smarts +1</translation>
    </message>
    <message>
        <source>知力が2DOWN</source>
        <translation>Smarts -2</translation>
    </message>
    <message>
        <source>知力が2UP</source>
        <translation>Smarts +2</translation>
    </message>
    <message>
        <source>知力が3UP</source>
        <translation>Smarts +3</translation>
    </message>
    <message>
        <source>知美</source>
        <translation>Tomomi</translation>
    </message>
    <message>
        <source>知美　コギャル</source>
        <translation>Tomomi, trendy schoolgirl</translation>
    </message>
    <message>
        <source>破って捨てる</source>
        <translation>Tear it up</translation>
    </message>
    <message>
        <source>神社にやってきた！せっかくだからおみくじを引いてみよう・・・</source>
        <translation>At the shrine! Might as well draw a fortune...</translation>
    </message>
    <message>
        <source>突然の突風！お札は飛ばされてしまった・・・</source>
        <translation>A sudden gust! The note blew away...</translation>
    </message>
    <message>
        <source>筋肉がついて体重も減った！</source>
        <translation>More muscle, less weight!</translation>
    </message>
    <message>
        <source>筋肉をつけて男らしくなろう！何をしようかな？</source>
        <translation>Time to bulk up and be a man! What shall I do?</translation>
    </message>
    <message>
        <source>結局お笑い番組を見て終わってしまった</source>
        <translation>Ended up just watching comedy shows</translation>
    </message>
    <message>
        <source>続けたかいがあって、効果が現れた！</source>
        <translation>Sticking with it paid off: it works!</translation>
    </message>
    <message>
        <source>美奈</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>美奈　コギャル</source>
        <translation>Mina, trendy schoolgirl</translation>
    </message>
    <message>
        <source>美穂</source>
        <translation>Miho</translation>
    </message>
    <message>
        <source>美穂　OAスクール講師</source>
        <translation>Miho, computer school teacher</translation>
    </message>
    <message>
        <source>美顔代-5000円</source>
        <translation>Facial: -5,000 yen</translation>
    </message>
    <message>
        <source>美顔器</source>
        <translation>Facial massager</translation>
    </message>
    <message>
        <source>翔子</source>
        <translation>Shoko</translation>
    </message>
    <message>
        <source>翔子　スポーツインストラクター</source>
        <translation>Shoko, sports instructor</translation>
    </message>
    <message>
        <source>育毛剤</source>
        <translation>Hair tonic</translation>
    </message>
    <message>
        <source>胡桃</source>
        <translation>Kurumi</translation>
    </message>
    <message>
        <source>胡桃　ピアノの先生</source>
        <translation>Kurumi, piano teacher</translation>
    </message>
    <message>
        <source>脱毛クリーム</source>
        <translation>Hair removal cream</translation>
    </message>
    <message>
        <source>脱毛代-10000円</source>
        <translation>Hair removal: -10,000 yen</translation>
    </message>
    <message>
        <source>腕時計A</source>
        <translation>Watch A</translation>
    </message>
    <message>
        <source>腕時計B</source>
        <translation>Watch B</translation>
    </message>
    <message>
        <source>自分も勉強になった</source>
        <translation>Learned a thing or two himself</translation>
    </message>
    <message>
        <source>英会話教材代-100000円</source>
        <translation>English course: -100,000 yen</translation>
    </message>
    <message>
        <source>落し物を探すためにドブさらいをさせられた</source>
        <translation>Had to dredge a ditch for a lost item</translation>
    </message>
    <message>
        <source>落ちてるお金は交番に届けないとね</source>
        <translation>Money you find goes to the police, of course</translation>
    </message>
    <message>
        <source>薬代-24000円</source>
        <translation>Pills: -24,000 yen</translation>
    </message>
    <message>
        <source>薬代-8000円</source>
        <translation>Pills: -8,000 yen</translation>
    </message>
    <message>
        <source>街をぶらぶらしていると・・・</source>
        <translation>Strolling around town...</translation>
    </message>
    <message>
        <source>親切に店まで案内してくれた！</source>
        <translation>Kindly showed him all the way to the shop!</translation>
    </message>
    <message>
        <source>観戦代+宴会代-10000円</source>
        <translation>Game + party: -10,000 yen</translation>
    </message>
    <message>
        <source>観戦代-5000円</source>
        <translation>Game ticket: -5,000 yen</translation>
    </message>
    <message>
        <source>評判は上々だ</source>
        <translation>Everyone loves it</translation>
    </message>
    <message>
        <source>試しに買ってみる</source>
        <translation>Give it a try</translation>
    </message>
    <message>
        <source>話は盛り上がったが、結局お店には行けなかった</source>
        <translation>Great chat, but never made it to the shop</translation>
    </message>
    <message>
        <source>話をする</source>
        <translation>Talk to her</translation>
    </message>
    <message>
        <source>話題の最新アクション大作「ハムスターパニック」</source>
        <translation>Action smash “Hamster Panic”</translation>
    </message>
    <message>
        <source>誉められた</source>
        <translation>Got praised</translation>
    </message>
    <message>
        <source>誰も見てないし・・・ネコババしちゃえ！</source>
        <translation>Nobody&apos;s looking... finders keepers!</translation>
    </message>
    <message>
        <source>諦めてくれたらしい・・・きちんと断ったのが良かったみたいだ</source>
        <translation>He gave up... saying no properly paid off</translation>
    </message>
    <message>
        <source>警備員</source>
        <translation>Security guard</translation>
    </message>
    <message>
        <source>警備員のバイトをした・・・</source>
        <translation>Worked as a security guard...</translation>
    </message>
    <message>
        <source>財布の中身-15000円</source>
        <translation>Wallet contents: -15,000 yen</translation>
    </message>
    <message>
        <source>貴重なツボを割ってしまった</source>
        <translation>Broke a priceless pot</translation>
    </message>
    <message>
        <source>買い物でも行かない？</source>
        <translation>Want to go shopping?</translation>
    </message>
    <message>
        <source>買い物代-10000円</source>
        <translation>Shopping: -10,000 yen</translation>
    </message>
    <message>
        <source>買わない</source>
        <translation>Don&apos;t buy it</translation>
    </message>
    <message>
        <source>質問されても答えられず、クビになってしまった</source>
        <translation>Couldn&apos;t answer the student&apos;s questions; got fired</translation>
    </message>
    <message>
        <source>購入済み</source>
        <translation>Already owned</translation>
    </message>
    <message>
        <source>足で情報を集め、仕事を成功させた！</source>
        <translation>Legwork cracked the case!</translation>
    </message>
    <message>
        <source>足を踏み外して落下！入院する羽目になった</source>
        <translation>Lost his footing and fell! Ended up in hospital</translation>
    </message>
    <message>
        <source>足元に1000円札を発見！ささやかな幸運だ</source>
        <translation>A 1,000 yen note at his feet! A little luck</translation>
    </message>
    <message>
        <source>身の回りに余計にお金を使ってしまった</source>
        <translation>Spent too much on looking good</translation>
    </message>
    <message>
        <source>身の回りも綺麗にするようになった</source>
        <translation>Started keeping himself tidy too</translation>
    </message>
    <message>
        <source>身近な本を手に取った</source>
        <translation>Picked up the nearest book</translation>
    </message>
    <message>
        <source>近所のおばちゃんに目撃されてしまった！</source>
        <translation>A nosy neighbour saw it all!</translation>
    </message>
    <message>
        <source>返してあげる</source>
        <translation>Return it</translation>
    </message>
    <message>
        <source>連絡は無い・・・だまされた！</source>
        <translation>Not a word... scammed!</translation>
    </message>
    <message>
        <source>遊園地で着ぐるみを着てバイトをした・・・</source>
        <translation>Worked in a mascot suit at an amusement park...</translation>
    </message>
    <message>
        <source>遊園地に誘う</source>
        <translation>Invite her to an amusement park</translation>
    </message>
    <message>
        <source>遊園地のただ券あるんだけど行かない？</source>
        <translation>I&apos;ve got free amusement park tickets. Coming?</translation>
    </message>
    <message>
        <source>遊園地の着ぐるみ</source>
        <translation>Theme park mascot</translation>
    </message>
    <message>
        <source>運勢は・・・</source>
        <translation>The fortune says...</translation>
    </message>
    <message>
        <source>過酷な労働で体を壊してしまった</source>
        <translation>The brutal hours made him ill</translation>
    </message>
    <message>
        <source>道で財布を拾った！落とし主は・・・</source>
        <translation>Found a wallet in the street! It belongs to...</translation>
    </message>
    <message>
        <source>道をたずねる</source>
        <translation>Ask for directions</translation>
    </message>
    <message>
        <source>道を教える</source>
        <translation>Give directions</translation>
    </message>
    <message>
        <source>道路工事</source>
        <translation>Roadworks</translation>
    </message>
    <message>
        <source>道路工事のバイトをした・・・</source>
        <translation>Worked on the roadworks...</translation>
    </message>
    <message>
        <source>達人並みの技術が身についた</source>
        <translation>Now he&apos;s a takoyaki master</translation>
    </message>
    <message>
        <source>部屋のあちこちから硬貨やお札を発見！結構落ちてるもんだなぁ</source>
        <translation>Coins and notes all over the room! Who knew?</translation>
    </message>
    <message>
        <source>部屋の掃除</source>
        <translation>Clean the room</translation>
    </message>
    <message>
        <source>間違っていた</source>
        <translation>Wrong way</translation>
    </message>
    <message>
        <source>陶芸に挑戦してみた</source>
        <translation>Tried his hand at pottery</translation>
    </message>
    <message>
        <source>雑誌で見かけた「身に付けるだけで背が伸びるキーホルダー」・・・ホントかなぁ？</source>
        <translation>A magazine ad: “Wear this key ring and grow taller”... really?</translation>
    </message>
    <message>
        <source>雑誌に載っていたヘアサロンを探していたら道に迷ってしまった・・・</source>
        <translation>Got lost looking for a hair salon from a magazine...</translation>
    </message>
    <message>
        <source>雪</source>
        <translation>Yuki</translation>
    </message>
    <message>
        <source>雪　名門女子高生</source>
        <translation>Yuki, prep school girl</translation>
    </message>
    <message>
        <source>霧野ダンみたいにメッシュを入れてみよう！</source>
        <translation>Highlights, just like Dan Kirino!</translation>
    </message>
    <message>
        <source>革靴</source>
        <translation>Leather shoes</translation>
    </message>
    <message>
        <source>靴、カバン店</source>
        <translation>Shoes &amp; Bags</translation>
    </message>
    <message>
        <source>頑張れタイカース</source>
        <translation>Go, go Tycers</translation>
    </message>
    <message>
        <source>頑張れ頑張れシャイアンツー！</source>
        <translation>Go, go, Shyants!</translation>
    </message>
    <message>
        <source>食っちゃ寝の生活をしてしまい、かえって太ってしまった・・・</source>
        <translation>Ate and slept all day; ended up fatter...</translation>
    </message>
    <message>
        <source>香水</source>
        <translation>Cologne</translation>
    </message>
    <message>
        <source>高値で売れた！</source>
        <translation>Sold for a high price!</translation>
    </message>
    <message>
        <source>高級外車</source>
        <translation>Luxury import</translation>
    </message>
    <message>
        <source>高級車</source>
        <translation>Luxury car</translation>
    </message>
    <message>
        <source>髪を切ってすっきりした</source>
        <translation>A haircut; feeling fresh</translation>
    </message>
    <message>
        <source>麗奈</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>麗奈　スチュワーデス</source>
        <translation>Reina, flight attendant</translation>
    </message>
</context>
</TS>
