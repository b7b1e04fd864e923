// Test-only hands for networked games.
#include "ui/net_autoplay.h"

#include <cstdio>

#include "net/protocol.h"
#include "ui/context.h"
#include "ui/game_flow.h"

namespace glimrow::ui {

// Reads the environment only on the first call and keeps the answer, so setting the variable later
// in the run changes nothing.
bool TestPlayer() {
    static const bool on = qEnvironmentVariableIsSet("GLIMROW_TEST_PLAYER");
    return on;
}

// Each line is flushed at once, so a test process that reads this one's stdout sees it as it
// happens; with the switch off, nothing is printed.
void TestSay(const QString& line) {
    if (!TestPlayer()) return;
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The string's length is the player count, one letter a seat. For example, "LRC" gives three
// players: P1 local, P2 remote and P3 computer, with pictures 1 to 3. A length below 2 or above
// kMaxPlayers returns false before ctx is touched.
bool TestHost(Context& ctx) {
    const QString seats = qEnvironmentVariable("GLIMROW_TEST_HOST");
    if (seats.size() < 2 || seats.size() > kMaxPlayers) return false;
    std::array<net::SeatKind, kMaxPlayers + 1> kinds{};
    ctx.m.Allno = static_cast<int16_t>(seats.size());
    bool ok = false;
    const int months = qEnvironmentVariable("GLIMROW_TEST_MONTHS").toInt(&ok);
    // Anything but a number from 1 to 99 gives 2 months.
    ctx.m.Monthno = static_cast<int16_t>(ok && months >= 1 && months <= 99 ? months : 2);
    for (int k = 1; k <= ctx.m.Allno; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QChar c = seats[k - 1];
        // Any letter other than R or C makes a local seat.
        kinds[i] = c == u'R' ? net::SeatKind::Remote : c == u'C' ? net::SeatKind::Computer : net::SeatKind::Local;
        ctx.m.Player[i].Name = QStringLiteral("P%1").arg(k).toStdString();
        ctx.m.Player[i].Imgno = static_cast<int16_t>(k);
        ctx.m.Player[i].Computer = kinds[i] == net::SeatKind::Computer;
    }
    flow::HostGame(ctx, kinds, nullptr);
    return true;
}

}  // namespace glimrow::ui
