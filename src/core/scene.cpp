// Text form of scene steps and the windowless scene runner.
#include "core/scene.h"

#include <sstream>

namespace glimrow {

namespace {
const char* NoticeName(Notice n) {
    switch (n) {
        case Notice::State:
            return "lbl_State";
        case Notice::Syunyu:
            return "lbl_Syunyu";
        case Notice::Sisyutu:
            return "lbl_Sisyutu";
    }
    return "?";
}
const char* SetName(ButtonSet b) {
    switch (b) {
        case ButtonSet::Work:
            return "btn_Work";
        case ButtonSet::Ibent:
            return "btn_Ibent";
        case ButtonSet::Love:
            return "btn_Love";
        case ButtonSet::Love2:
            return "btn_Love2";
        case ButtonSet::Shop:
            return "btn_Shop";
        case ButtonSet::Shop2:
            return "btn_Shop2";
        case ButtonSet::Shop3:
            return "btn_Shop3";
    }
    return "?";
}
}  // namespace

std::string Describe(const Step& s) {
    std::ostringstream o;
    std::visit(
        Overloaded{
            [&](const step::ShowChara& x) { o << "SetChara(" << x.slot << ", " << x.cno << ", " << x.face << ")"; },
            [&](const step::ShowCharaPicture& x) { o << "pic_Chara(" << x.slot << ") = chara" << x.picture << ".gif"; },
            [&](const step::ShowNpc& x) { o << "SetNPC(" << x.slot << ", " << x.picture << ")"; },
            [&](const step::PlaySound& x) { o << "PlayWave \"" << x.name << "\""; },
            [&](const step::SetMessage& x) { o << "lbl_Msg = \"" << x.text << "\""; },
            [&](const step::AppendMessage& x) { o << "lbl_Msg += \"" << x.line << "\""; },
            [&](const step::SetNotice& x) { o << NoticeName(x.which) << " = \"" << x.text << "\""; },
            [&](const step::Pause& x) { o << "pause " << x.ms << " ms"; },
            [&](const step::ApplyState& x) {
                const StateDelta& d = x.delta;
                o << "SetState(" << x.cno << ", " << d.Str << ", " << d.Int << ", " << d.Cool << ", " << d.Clear << ", "
                  << d.Like << ", " << d.Money << ", " << d.Love << ")";
            },
            [&](const step::ShowChoices& x) {
                o << "show " << SetName(x.set);
                for (const auto& c : x.choices) o << " [" << c.tag << ":" << c.caption << "]";
            },
            [&](const step::HideChoices& x) { o << "hide " << SetName(x.set); },
            [&](const step::EndTurn&) { o << "NextChara"; },
        },
        s);
    return o.str();
}

std::string Describe(const Scene& s) {
    std::string out;
    for (const Step& st : s) out += Describe(st) + "\n";
    return out;
}

SceneText RunHeadless(GameState& m, const Scene& scene) {
    SceneText t;
    for (const Step& s : scene) {
        if (const auto* x = std::get_if<step::SetMessage>(&s)) t.msg = x->text;
        if (const auto* x = std::get_if<step::AppendMessage>(&s)) t.msg += kCrLf + x->line;
        if (const auto* x = std::get_if<step::PlaySound>(&s)) t.sounds.push_back(x->name);
        if (const auto* x = std::get_if<step::ApplyState>(&s)) SetState(m, x->cno, x->delta);
        if (std::holds_alternative<step::EndTurn>(s)) t.endTurn = true;
        if (const auto* x = std::get_if<step::SetNotice>(&s)) {
            (x->which == Notice::State ? t.state : x->which == Notice::Syunyu ? t.syunyu : t.sisyutu) = x->text;
        }
    }
    return t;
}

}  // namespace glimrow
