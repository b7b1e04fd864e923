<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>glimrow::app::CommandLine</name>
    <message>
        <source>使い方: glimrow [オプション] [招待リンク]
Glimrow Street: 2～4人で1台のパソコンを囲んで遊ぶ、街の暮らしのすごろくゲームです。

オプション:
  -h, --help     この説明を表示して終了します
  -v, --version  バージョンを表示して終了します

招待リンク (glimrow://HOST:PORT/CODE、glimrows://HOST/CODE) を渡すと、そのネット対戦に参加する画面を開きます。
Qt のオプション (-platform、-style など) も使えます。
</source>
        <translation>Usage: glimrow [options] [invitation link]
Glimrow Street: a board game of town life for 2 to 4 players around one computer.

Options:
  -h, --help     Show this help and exit
  -v, --version  Show the version and exit

Given an invitation link (glimrow://HOST:PORT/CODE, glimrows://HOST/CODE), the game opens the window for joining that network game.
Qt&apos;s options (-platform, -style, ...) work too.
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>stray argument: %1</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::HelpViewer</name>
    <message>
        <source>%1 ヘルプ</source>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::MessageBox</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::Places</name>
    <message>
        <source>ゲームのデータが見つかりません。</source>
        <translation>The game&apos;s data could not be found.</translation>
    </message>
    <message>
        <source>%1 フォルダ（絵とヘルプ）</source>
        <translation>%1 folder (pictures and help)</translation>
    </message>
    <message>
        <source>%1 フォルダ（効果音と音楽）</source>
        <translation>%1 folder (sound effects and music)</translation>
    </message>
    <message>
        <source>%1 などを探しました。足りないデータなしで続けます。</source>
        <translation>Looked in %1 and elsewhere. The game goes on without what is missing.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::StatusLabels</name>
    <message>
        <source>体力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>知力</source>
        <translation>Smarts</translation>
    </message>
    <message>
        <source>カッコよさ</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>清潔感</source>
        <translation>Neatness</translation>
    </message>
    <message>
        <source>好感度</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>ナンパ成功</source>
        <translation>Pick-ups</translation>
    </message>
    <message>
        <source>マネー</source>
        <translation>Money</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_About</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>HP：</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>サポートBBS：</source>
        <translation>Support BBS:</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Ending</name>
    <message>
        <source>ゲームの終わりを自動保存に書き込めませんでした。
次回の起動時に、このゲームの続きは選ばないでください。</source>
        <translation>The end of the game could not be written to the autosave.
Next time the game starts, please don&apos;t choose to continue this game.</translation>
    </message>
    <message>
        <source>%1さんを歴代Glimrowsに記録できませんでした。
%2 に書き込めません。</source>
        <translation>%1 could not be entered in the Glimrows Hall of Fame.
%2 cannot be written to.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Item</name>
    <message>
        <source>洋服</source>
        <translation>Clothes</translation>
    </message>
    <message>
        <source>小物</source>
        <translation>Small goods</translation>
    </message>
    <message>
        <source>アクセサリー</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>車</source>
        <translation>Cars</translation>
    </message>
    <message>
        <source>所有物リスト</source>
        <translation>Possessions</translation>
    </message>
    <message>
        <source>プレイヤー</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>items</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Join</name>
    <message>
        <source>招待リンク</source>
        <translation>Invitation link</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>おまかせ</source>
        <translation>As given</translation>
    </message>
    <message>
        <source>顔%1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>参加の状況</source>
        <translation>Joining</translation>
    </message>
    <message>
        <source>参加</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>招待リンクを読めません。</source>
        <translation>The invitation link cannot be read.</translation>
    </message>
    <message>
        <source>その名前は使えません。</source>
        <translation>That name cannot be used.</translation>
    </message>
    <message>
        <source>接続しています・・・</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>%1Pの席に入りました。ホストが始めるのを待っています・・・</source>
        <translation>You have seat %1P. Waiting for the host to start...</translation>
    </message>
    <message>
        <source>部屋コードが違います。</source>
        <translation>The room code is wrong.</translation>
    </message>
    <message>
        <source>空いている席がありません。</source>
        <translation>No seat is free.</translation>
    </message>
    <message>
        <source>この部屋の席には戻れません。</source>
        <translation>You cannot return to a seat of this room.</translation>
    </message>
    <message>
        <source>ホストとゲームのバージョンが違うため参加できません。</source>
        <translation>The host plays another version of the game, so you cannot join.</translation>
    </message>
    <message>
        <source>参加できませんでした。</source>
        <translation>Could not join.</translation>
    </message>
    <message>
        <source>ホストに接続できませんでした。</source>
        <translation>Could not connect to the host.</translation>
    </message>
    <message>
        <source>サーバーの証明書を信頼できないため、接続できませんでした。</source>
        <translation>The server&apos;s certificate is not trusted, so the game did not connect.</translation>
    </message>
    <message>
        <source>接続が切れている間に、あなたの席はコンピュータに任されました。</source>
        <translation>While you were disconnected, your seat was handed to the computer.</translation>
    </message>
    <message>
        <source>この席には、ほかの画面から参加し直しました。</source>
        <translation>This seat was joined again from another window.</translation>
    </message>
    <message>
        <source>サーバーが再起動しました。同じ招待リンクでまた参加できます。</source>
        <translation>The server restarted. You can join again with the same invitation link.</translation>
    </message>
    <message>
        <source>ホストとの接続が切れました。同じ招待リンクでまた参加できます。</source>
        <translation>The connection to the host was lost. You can join again with the same invitation link.</translation>
    </message>
    <message>
        <source>席</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>再接続しています・・・</source>
        <translation>Reconnecting...</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>ホストの画面</source>
        <translation>Host&apos;s screen</translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>参加しました</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>参加を待っています</source>
        <translation>Waiting for a player</translation>
    </message>
    <message>
        <source>戻るのを待っています</source>
        <translation>Waiting for the player to return</translation>
    </message>
    <message>
        <source>部屋を作った人（%1）</source>
        <translation>Room creator (%1)</translation>
    </message>
    <message>
        <source>%1P %2: %3</source>
        <translation>%1P %2: %3</translation>
    </message>
    <message>
        <source>ホストとの接続が切れています。再接続しています・・・</source>
        <translation>The connection to the host is lost. Reconnecting...</translation>
    </message>
    <message>
        <source>サーバーに接続しています。</source>
        <translation>Connected to the server.</translation>
    </message>
    <message>
        <source>ホストに接続しています。</source>
        <translation>Connected to the host.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Kiroku</name>
    <message>
        <source>体力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>知力</source>
        <translation>Smarts</translation>
    </message>
    <message>
        <source>カッコよさ</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>清潔感</source>
        <translation>Neatness</translation>
    </message>
    <message>
        <source>好感度</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>マネー</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>ナンパ成功</source>
        <translation>Pick-ups</translation>
    </message>
    <message>
        <source>声をかけた</source>
        <translation>asked someone out</translation>
    </message>
    <message>
        <source>「%1」を手に入れた</source>
        <translation>got “%1”</translation>
    </message>
    <message>
        <source>「%1」を手放した</source>
        <translation>gave up “%1”</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>%1ヶ月%2週目</source>
        <translation>Month %1, week %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2：</source>
        <translation>%1  %2: </translation>
    </message>
    <message>
        <source>選んだ</source>
        <translation>chose</translation>
    </message>
    <message>
        <source>（%1の番）</source>
        <translation> (on %1&apos;s turn)</translation>
    </message>
    <message>
        <source>力持ちで賞</source>
        <translation>Mighty Muscles Award</translation>
    </message>
    <message>
        <source>かしこいで賞</source>
        <translation>Big Brain Award</translation>
    </message>
    <message>
        <source>カッコイイで賞</source>
        <translation>Too Cool Award</translation>
    </message>
    <message>
        <source>きれい好きで賞</source>
        <translation>Squeaky Clean Award</translation>
    </message>
    <message>
        <source>人気者で賞</source>
        <translation>Mr. Popular Award</translation>
    </message>
    <message>
        <source>モテるで賞</source>
        <translation>Ladies&apos; Man Award</translation>
    </message>
    <message>
        <source>お金持ちで賞</source>
        <translation>Moneybags Award</translation>
    </message>
    <message>
        <source>コレクターで賞</source>
        <translation>Collector Award</translation>
    </message>
    <message>
        <source>Glimrow No.1</source>
        <translation>Glimrow No.1</translation>
    </message>
    <message>
        <source>記録（結果）</source>
        <translation>Records (results)</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>グラフの項目</source>
        <translation>Chart measure</translation>
    </message>
    <message>
        <source>画像で保存</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>ログのプレイヤー</source>
        <translation>Log player</translation>
    </message>
    <message>
        <source>ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Everyone</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>%1ヶ月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>持ち物</source>
        <translation>Possessions</translation>
    </message>
    <message>
        <source>今終わったら</source>
        <translation>If it ended now</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG画像 (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1回声をかけた</source>
        <translation>asked someone out %1 times</translation>
    </message>
    <message>
        <source>マスに止まった</source>
        <translation>landed on a square</translation>
    </message>
    <message>
        <source>仕事のマスに止まった</source>
        <translation>landed on a job square</translation>
    </message>
    <message>
        <source>イベントのマスに止まった</source>
        <translation>landed on an event square</translation>
    </message>
    <message>
        <source>ナンパのマスに止まった</source>
        <translation>landed on a pick-up square</translation>
    </message>
    <message>
        <source>お店のマスに入った</source>
        <translation>walked into a shop</translation>
    </message>
    <message>
        <source>「%1」を選んだ</source>
        <translation>chose “%1”</translation>
    </message>
    <message>
        <source>品物を見た</source>
        <translation>looked at a good</translation>
    </message>
    <message>
        <source>「%1」を見た</source>
        <translation>looked at “%1”</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1&#x3000;%2（%3ヶ月のゲーム、%4）</source>
        <translation>%1 — %2 (%3-month game, %4)</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>%1（円）</source>
        <translation>%1 (yen)</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>グラフを表示できません。</source>
        <translation>The chart cannot be shown.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_List</name>
    <message>
        <source>歴代Glimrows</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>リスト消去</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>歴代Glimrowsのリストを消去できませんでした。
%1 を削除できません。</source>
        <translation>The Glimrows Hall of Fame could not be cleared.
%1 cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_LoadSave</name>
    <message>
        <source>%1ヶ月%2週目</source>
        <translation>Month %1, week %2</translation>
    </message>
    <message>
        <source>LOAD・SAVE</source>
        <translation>LOAD / SAVE</translation>
    </message>
    <message>
        <source>セーブデータ</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>このデータは壊れているため、ロードできません。</source>
        <translation>This save is damaged and cannot be loaded.</translation>
    </message>
    <message>
        <source>セーブできませんでした。
保存先に書き込めません。</source>
        <translation>The game could not be saved.
The save location cannot be written to.</translation>
    </message>
    <message>
        <source>NoData</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Main</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>サイコロの目%1</source>
        <translation>Die showing %1</translation>
    </message>
    <message>
        <source>棚の商品%1</source>
        <translation>Shelf item %1</translation>
    </message>
    <message>
        <source>上へ進む</source>
        <translation>Go up</translation>
    </message>
    <message>
        <source>右へ進む</source>
        <translation>Go right</translation>
    </message>
    <message>
        <source>下へ進む</source>
        <translation>Go down</translation>
    </message>
    <message>
        <source>左へ進む</source>
        <translation>Go left</translation>
    </message>
    <message>
        <source>選択肢%1</source>
        <translation>Choice %1</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>収入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>支出</source>
        <translation>Spending</translation>
    </message>
    <message>
        <source>声をかける</source>
        <translation>Chat her up</translation>
    </message>
    <message>
        <source>やめておく</source>
        <translation>Better not</translation>
    </message>
    <message>
        <source>購入する</source>
        <translation>Buy it</translation>
    </message>
    <message>
        <source>店を出る</source>
        <translation>Leave the shop</translation>
    </message>
    <message>
        <source>日焼け 2000円</source>
        <translation>Tanning 2000 yen</translation>
    </message>
    <message>
        <source>美顔 5000円</source>
        <translation>Facial 5000 yen</translation>
    </message>
    <message>
        <source>脱毛 10000円</source>
        <translation>Hair removal 10000 yen</translation>
    </message>
    <message>
        <source>散髪 3000円</source>
        <translation>Haircut 3000 yen</translation>
    </message>
    <message>
        <source>ブリーチ＆カラー 10000円</source>
        <translation>Bleach and colour 10000 yen</translation>
    </message>
    <message>
        <source>パーマ 20000円</source>
        <translation>Perm 20000 yen</translation>
    </message>
    <message>
        <source>ヶ月</source>
        <translation>mo.</translation>
    </message>
    <message>
        <source>週目</source>
        <translation>wk.</translation>
    </message>
    <message>
        <source>（コンピュータ）</source>
        <translation>(computer)</translation>
    </message>
    <message>
        <source>所有物リスト</source>
        <translation>Possessions</translation>
    </message>
    <message>
        <source>LOAD・SAVE</source>
        <translation>LOAD / SAVE</translation>
    </message>
    <message>
        <source>プレイ期間の変更</source>
        <translation>Change game length</translation>
    </message>
    <message>
        <source>音量の調節</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>コンピュータの番です・・・</source>
        <translation>The computer&apos;s turn...</translation>
    </message>
    <message>
        <source>自動保存できませんでした。
保存先に書き込めません。</source>
        <translation>The game could not be autosaved.
The save location cannot be written to.</translation>
    </message>
    <message>
        <source>%1ヶ月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>%1週目</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>%1さんのターンです</source>
        <translation>It&apos;s %1&apos;s turn</translation>
    </message>
    <message>
        <source>サイコロをクリックまたはリターンキーを押してください</source>
        <translation>Click the die or press Return</translation>
    </message>
    <message>
        <source>矢印キーまたは矢印キーで移動できます</source>
        <translation>Move with the arrow keys or the arrow buttons</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ほかのパソコンで遊んでいます・・・</source>
        <translation>Playing on another computer...</translation>
    </message>
    <message>
        <source>%1さんの接続が切れました</source>
        <translation>%1&apos;s connection was lost</translation>
    </message>
    <message>
        <source>待つ</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>コンピュータに任せる</source>
        <translation>Let the computer play</translation>
    </message>
    <message>
        <source>再接続しています・・・</source>
        <translation>Reconnecting...</translation>
    </message>
    <message>
        <source>ホストがゲームを再開するのを待っています・・・</source>
        <translation>Waiting for the host to resume the game...</translation>
    </message>
    <message>
        <source>%1さんのターン</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>街の地図</source>
        <translation>Town map</translation>
    </message>
    <message>
        <source>プレイヤーの絵</source>
        <translation>Player picture</translation>
    </message>
    <message>
        <source>登場人物の絵</source>
        <translation>Character picture</translation>
    </message>
    <message>
        <source>お店の絵</source>
        <translation>Shop picture</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message numerus="yes">
        <source>あと%nマスです</source>
        <translation>
            <numerusform>%n more square to go</numerusform>
            <numerusform>%n more squares to go</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Room</name>
    <message>
        <source>ネット対戦の参加者を待っています</source>
        <translation>Waiting for players on other computers</translation>
    </message>
    <message>
        <source>アドレスとポート</source>
        <translation>Address and port</translation>
    </message>
    <message>
        <source>部屋コード</source>
        <translation>Room code</translation>
    </message>
    <message>
        <source>招待リンク</source>
        <translation>Invitation link</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>コンピュータに任せる</source>
        <translation>Let the computer play</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ネット対戦の部屋を開けませんでした。</source>
        <translation>Could not open the room for network play.</translation>
    </message>
    <message>
        <source>アドレス: %1&#x3000;ポート: %2</source>
        <translation>Address: %1  Port: %2</translation>
    </message>
    <message>
        <source>部屋コード: %1</source>
        <translation>Room code: %1</translation>
    </message>
    <message>
        <source>この画面</source>
        <translation>This screen</translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>参加しました</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>参加を待っています</source>
        <translation>Waiting to join</translation>
    </message>
    <message>
        <source>戻るのを待っています</source>
        <translation>Waiting to come back</translation>
    </message>
    <message>
        <source>%1P %2: %3</source>
        <translation>%1P %2: %3</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>サーバーのアドレス</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>サーバーに部屋を作る</source>
        <translation>Make the room on a server</translation>
    </message>
    <message>
        <source>部屋の状況</source>
        <translation>Room status</translation>
    </message>
    <message>
        <source>開始しています・・・</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>サーバーのアドレスを読めません。「サーバー名:ポート」の形で入力してください。</source>
        <translation>The server address cannot be read. Enter it as “server:port”.</translation>
    </message>
    <message>
        <source>サーバーの部屋では、この画面で遊べるのは1人だけです。</source>
        <translation>In a room on a server, only one person can play at this computer.</translation>
    </message>
    <message>
        <source>もう参加した人がいるため、サーバーに移せません。</source>
        <translation>Someone has joined already, so the room cannot move to a server.</translation>
    </message>
    <message>
        <source>サーバーに接続しています・・・</source>
        <translation>Connecting to the server...</translation>
    </message>
    <message>
        <source>サーバーが応答しません。</source>
        <translation>The server does not answer.</translation>
    </message>
    <message>
        <source>サーバー: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>サーバーに部屋を作りました。招待リンクを送ってください。</source>
        <translation>The room is made on the server. Send the invitation link.</translation>
    </message>
    <message>
        <source>サーバーが受け付けませんでした。席の様子を確かめてください。</source>
        <translation>The server did not accept that. Check the seats.</translation>
    </message>
    <message>
        <source>サーバーが混んでいて部屋を作れません。しばらくしてからもう一度お試しください。</source>
        <translation>The server is full and cannot make the room. Try again later.</translation>
    </message>
    <message>
        <source>サーバーとゲームのバージョンが違うため部屋を作れません。</source>
        <translation>The server runs a different version of the game, so the room cannot be made.</translation>
    </message>
    <message>
        <source>サーバーが受け付けない名前があるため部屋を作れません。</source>
        <translation>The server does not accept one of the names, so the room cannot be made.</translation>
    </message>
    <message>
        <source>サーバーに部屋を作れませんでした。</source>
        <translation>The room could not be made on the server.</translation>
    </message>
    <message>
        <source>サーバーに接続できませんでした。</source>
        <translation>Could not connect to the server.</translation>
    </message>
    <message>
        <source>サーバーとの接続が切れました。
タイトル画面に戻ります。</source>
        <translation>The connection to the server was lost.
Returning to the title screen.</translation>
    </message>
    <message>
        <source>あなたが作った部屋に戻りました。</source>
        <translation>You are back in the room you made.</translation>
    </message>
    <message>
        <source>サーバーとの接続が切れました。再接続しています・・・</source>
        <translation>The connection to the server was lost. Reconnecting...</translation>
    </message>
    <message>
        <source>サーバーの部屋に戻りました。</source>
        <translation>Back in the room on the server.</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Settei</name>
    <message>
        <source>ハルト</source>
        <translation>Haruto</translation>
    </message>
    <message>
        <source>ソウタ</source>
        <translation>Sota</translation>
    </message>
    <message>
        <source>ミナト</source>
        <translation>Minato</translation>
    </message>
    <message>
        <source>ユウマ</source>
        <translation>Yuma</translation>
    </message>
    <message>
        <source>何人で遊びますか？</source>
        <translation>How many players?</translation>
    </message>
    <message>
        <source>２人</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３人</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４人</source>
        <translation>4</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>何ヶ月間遊びますか？(3～99)</source>
        <translation>How many months will you play? (3-99)</translation>
    </message>
    <message>
        <source>4ターンで一ヶ月経過します</source>
        <translation>Four turns make one month</translation>
    </message>
    <message>
        <source>何ヶ月間遊びますか？</source>
        <translation>How many months will you play?</translation>
    </message>
    <message>
        <source>月数</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>１Pの名前を決めてください</source>
        <translation>Enter 1P&apos;s name</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1Pの顔を選んでください(クリック)</source>
        <translation>Choose %1P&apos;s face (click one)</translation>
    </message>
    <message>
        <source>顔%1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>%1Pの名前を決めてください</source>
        <translation>Enter %1P&apos;s name</translation>
    </message>
    <message>
        <source>現在までのプレイ期間より小さな値は設定できません</source>
        <translation>The game cannot be made shorter than the time already played</translation>
    </message>
    <message>
        <source>ネット</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Title</name>
    <message>
        <source>最初から</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>歴代Glimrows</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>おわり</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>前回の続きのデータは壊れているため、再開できません。</source>
        <translation>The last game&apos;s data is damaged and cannot be resumed.</translation>
    </message>
    <message>
        <source>前回の続きから再開しますか？</source>
        <translation>Pick up the last game where you left off?</translation>
    </message>
    <message>
        <source>ネット対戦に参加</source>
        <translation>Join a network game</translation>
    </message>
    <message>
        <source>Glimrow Street タイトルの絵</source>
        <translation>Glimrow Street title picture</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>glimrow::ui::form_Volume</name>
    <message>
        <source>1倍</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>1.5倍</source>
        <translation>1.5x</translation>
    </message>
    <message>
        <source>2倍</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>最速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>この画面には大きすぎるため選べません
(%1のゲーム画面は %2×%3 ドットです)</source>
        <translation>Too large for this screen
(at %1 the game&apos;s window is %2×%3 pixels)</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>BGMの音量</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>効果音の音量</source>
        <translation>Sound effects volume</translation>
    </message>
    <message>
        <source>ゲーム速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>表示倍率は再起動すると変わります。
今すぐ再起動しますか？
(ゲームはいまの番のはじめから続きます)</source>
        <translation>The display scale changes when the game restarts.
Restart now?
(The game goes on from the start of this turn.)</translation>
    </message>
    <message>
        <source>設定を保存できませんでした
%1</source>
        <translation>The settings could not be saved
%1</translation>
    </message>
    <message>
        <source>表示倍率は再起動すると変わります。
今すぐ再起動しますか？</source>
        <translation>The display scale changes when the game restarts.
Restart now?</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>Music</translation>
    </message>
</context>
</TS>
