// The twenty-four women of the pick-up squares: who they are, the ten proposals a player can make, how
// much each woman likes each proposal, and the lines she answers with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glimrow {

inline constexpr int kGirlCount = 24;
inline constexpr int kProposalCount = 10;

constexpr bool IsGirl(int n) {
    return n >= 1 && n <= kGirlCount;
}

// Women come in eight types of three consecutive numbers; the type chooses her picture and her lines.
constexpr int GirlType(int n) {
    return (n - 1) / 3 + 1;
}
// The person picture of woman n's type: "chara" + (type + 4) + ".gif".
constexpr int GirlPicture(int n) {
    return GirlType(n) + 4;
}

// Woman n's given name; "" for a number outside 1..24.
std::string_view GirlName(int n);
// She agrees to proposal c when a draw p from 1 to 100 is below this entry (10 to 90 in steps of 10).
// 0 for a woman or a proposal outside the table: she never agrees.
int16_t DateChance(int n, int c);

// The caption shown on meeting woman n: her name, an ideographic space, her occupation; "" outside 1..24.
std::string_view GirlCaption(int n);

// Proposal c, 1..10: the caption of its button and the line the player says. "" outside 1..10.
// Proposals 6 and 7 are the exchanges of telephone numbers; the others are dates.
std::string_view ProposalCaption(int c);
std::string_view ProposalLine(int c);

// What she answers: yes to a date, her number, his number; then no to each.
enum class Reply : int8_t { DateYes, TelYes, MyTelYes, DateNo, TelNo, MyTelNo };
// The line of her type for that answer, without her name ("「そうねぇ・・・いいわよ！」"); "" outside 1..24.
std::string_view ReplyLine(int n, Reply r);

// Her answers: CR LF, her name, then the line of her type, ready to be appended to the message.
// The empty text for a number outside 1..24.
std::string ReplyDateYes(int16_t n);   // she accepts a date
std::string ReplyTelYes(int16_t n);    // she gives her number (proposal 6)
std::string ReplyMyTelYes(int16_t n);  // she takes the player's number (proposal 7)
std::string ReplyDateNo(int16_t n);
std::string ReplyTelNo(int16_t n);
std::string ReplyMyTelNo(int16_t n);

}  // namespace glimrow
