// Text form of scene steps, and what a step does to the game state.
#include "core/scene.h"

#include <cstdint>
#include <sstream>
#include <utility>

namespace glimrow {

namespace {
// Label name of a notice for the debug text; the "?" after the switch is reached only by a value
// outside the three enumerators, such as one cast from an integer.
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
// Array name of a choice set; Item names a picture array because a shop's shelf pictures are
// clicked like buttons.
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
        case ButtonSet::Item:
            return "pic_Item";
    }
    return "?";
}
}  // namespace

std::ostream& operator<<(std::ostream& o, const Text& t) {
    return o << t.view();
}

// Each Step alternative has its own lambda, so std::visit fails to compile if a step kind is added
// to the variant without one here.
std::string Describe(const Step& s) {
    std::ostringstream o;
    std::visit(
        Overloaded{
            [&](const step::ShowChara& x) { o << "SetChara(" << x.slot << ", " << x.cno << ", " << x.face << ")"; },
            [&](const step::ShowCharaPicture& x) { o << "pic_Chara(" << x.slot << ") = chara" << x.picture << ".gif"; },
            [&](const step::ShowNpc& x) { o << "SetNPC(" << x.slot << ", " << x.picture << ")"; },
            [&](const step::HideChara& x) { o << "hide pic_Chara(" << x.slot << ")"; },
            [&](const step::HideNpc& x) { o << "hide pic_NPC(" << x.slot << ")"; },
            [&](const step::ShowShop& x) { o << "pic_Shop = shop" << x.picture << ".gif"; },
            [&](const step::ShowItem& x) { o << "pic_Item(" << x.slot << ") = item" << x.item << ".gif"; },
            [&](const step::HideItem& x) { o << "hide pic_Item(" << x.slot << ")"; },
            [&](const step::SetItemFlag& x) { o << "Player(" << x.cno << ").Item(" << x.item << ") = " << x.value; },
            [&](const step::CountApproach& x) { o << "Player(" << x.cno << ").Love2 += 1"; },
            [&](const step::PlaySound& x) { o << "PlayWave \"" << x.name << "\""; },
            [&](const step::SetMessage& x) { o << "lbl_Msg = \"" << x.text << "\""; },
            [&](const step::AppendMessage& x) { o << "lbl_Msg += \"" << x.line << "\""; },
            [&](const step::SetNotice& x) { o << NoticeName(x.which) << " = \"" << x.text << "\""; },
            [&](const step::Pause& x) { o << "pause " << x.ms << " ms"; },
            [&](const step::ApplyState& x) {
                o << "SetState(" << x.cno;
                // Deltas follow kStateFields order, so a delta of Str +3 and Money -500 for player
                // 2 reads "SetState(2, 3, 0, 0, 0, 0, -500, 0)".
                ForEachStateField([&](const auto& f) { o << ", " << x.delta.*f.delta; });
                o << ")";
            },
            [&](const step::ShowChoices& x) {
                o << "show " << SetName(x.set);
                // A disabled choice is marked; an empty caption or tag prints as nothing in its
                // place between the brackets.
                for (const auto& c : x.choices)
                    o << " [" << c.tag << ":" << c.caption << (c.enabled ? "" : " disabled") << "]";
                o << " focus " << x.focus;
            },
            [&](const step::EnableChoice& x) {
                o << SetName(x.set) << "(" << x.index << ").Enabled = " << (x.enabled ? "True" : "False");
            },
            [&](const step::HideChoices& x) { o << "hide " << SetName(x.set); },
            [&](const step::Continue&) { o << "continue"; },
            [&](const step::EndTurn&) { o << "NextChara"; },
            [&](const step::LightStage& x) { o << "light stage " << x.pos; },
            [&](const step::DarkenStages&) { o << "darken stages"; },
            [&](const step::RecordWinner& x) { o << "Player(" << x.cno << ") recorded"; },
            [&](const step::StopMusic&) { o << "stop music"; },
            [&](const step::Finish&) { o << "finish"; },
        },
        s);
    return o.str();
}

std::string Describe(const Scene& s) {
    std::string out;
    // Every step line ends in a newline, so an empty scene gives an empty string.
    for (const Step& st : s) out += Describe(st) + "\n";
    return out;
}

namespace {
// Enough for a scene in play, a quick answer beside it and a Continue's steps, per thread.
constexpr std::size_t kSpareScenes = 4;
// Each thread keeps its own pool, so taking and returning buffers needs no lock, and a scene
// recycled on one thread never serves another.
thread_local std::vector<Scene> spareScenes;
}  // namespace

Scene SceneWithRoom(std::size_t n) {
    Scene s;
    if (!spareScenes.empty()) {
        // The last buffer handed back is reused; without one the scene starts empty and reserve
        // allocates.
        s = std::move(spareScenes.back());
        spareScenes.pop_back();
    }
    // reserve only grows capacity, so a reused buffer with room for at least n steps allocates
    // nothing.
    s.reserve(n);
    return s;
}

void RecycleScene(Scene&& s) {
    // Clearing destroys the steps, and any texts they own, while the buffer keeps its capacity.
    s.clear();
    // A scene that never allocated has nothing worth keeping, and once four buffers wait the scene
    // stays with the caller, cleared, and is freed with it.
    if (s.capacity() == 0 || spareScenes.size() >= kSpareScenes) return;
    // The pool's own room is taken once, so pushing the first spares does not reallocate it later.
    if (spareScenes.capacity() < kSpareScenes) spareScenes.reserve(kSpareScenes);
    spareScenes.push_back(std::move(s));
}

bool ApplyToState(GameState& m, const Step& s) {
    if (const auto* x = std::get_if<step::ApplyState>(&s)) {
        SetState(m, x->cno, x->delta);
    } else if (const auto* f = std::get_if<step::SetItemFlag>(&s)) {
        m.Player.at(f->cno).Item.at(f->item) = f->value;
    } else if (const auto* a = std::get_if<step::CountApproach>(&s)) {
        int16_t& n = m.Player.at(a->cno).Love2;
        // The count stops at 32767 instead of wrapping to a negative value.
        if (n < INT16_MAX) ++n;
    } else {
        return false;
    }
    return true;
}

}  // namespace glimrow
