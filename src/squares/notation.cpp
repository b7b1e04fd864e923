// The one interpreter of the step notation.
#include "squares/notation.h"

#include <string>

namespace glimrow::notation {

void Play(const GameState& m, Players who, const Cues& cues, Scene& out) {
    for (const Cue& c : cues) {
        switch (c.op) {
            case Op::Face:
                out.push_back(step::ShowChara{c.slot, who.chara, c.n});
                break;
            case Op::AiteFace:
                out.push_back(step::ShowChara{c.slot, who.aite, c.n});
                break;
            case Op::Person:
                out.push_back(step::ShowNpc{c.slot, c.n});
                break;
            case Op::HidePerson:
                out.push_back(step::HideNpc{c.slot});
                break;
            case Op::HideSlot:
                out.push_back(step::HideChara{c.slot});
                break;
            case Op::Sound:
                out.push_back(step::PlaySound{Text::Fixed(c.text)});
                break;
            case Op::Set:
                out.push_back(step::SetMessage{Text::Fixed(c.text)});
                break;
            case Op::Add:
                out.push_back(step::AppendMessage{Text::Fixed(c.text)});
                break;
            case Op::AddAite:
                out.push_back(
                    step::AppendMessage{std::string(c.text) + m.Player.at(who.aite).Name + std::string(c.text2)});
                break;
            case Op::SetAite:
                out.push_back(
                    step::SetMessage{std::string(c.text) + m.Player.at(who.aite).Name + std::string(c.text2)});
                break;
            case Op::Pause:
                out.push_back(step::Pause{c.slot});
                break;
            case Op::State:
                out.push_back(step::SetNotice{Notice::State, Text::Fixed(c.text)});
                break;
            case Op::Syunyu:
                out.push_back(step::SetNotice{Notice::Syunyu, Text::Fixed(c.text)});
                break;
            case Op::Sisyutu:
                out.push_back(step::SetNotice{Notice::Sisyutu, Text::Fixed(c.text)});
                break;
            case Op::Change:
                out.push_back(step::ApplyState{who.chara, c.delta});
                break;
            case Op::AiteChange:
                out.push_back(step::ApplyState{who.aite, c.delta});
                break;
        }
    }
}

}  // namespace glimrow::notation
