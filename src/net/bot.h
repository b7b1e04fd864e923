// A headless player on a client: a policy answers whatever the game shown asks of its seat (stop the die,
// a way at each step, the square's choices), once per view. Tests, the benchmark and the bot tool play
// networked games with it.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "core/random.h"
#include "net/client.h"
#include "play/panel.h"
#include "play/policy.h"

namespace glimrow::net {

class Bot : public QObject {
    Q_OBJECT
public:
    // `client` and `policy` outlive the bot. `seed` seeds the bot's own choices.
    Bot(Client& client, play::Policy& policy, uint64_t seed, QObject* parent = nullptr);
    // Looks at the game shown now and acts if it is this seat's to act (after a reconnection, say).
    void Look();
    int64_t actions() const { return actions_; }

signals:
    // Just before an action goes out, with the view it answers.
    void acting(int64_t seq);

private:
    Client& client_;
    play::Policy& policy_;
    SeededRandom rnd_;
    int64_t answered_ = -1;  // the last view acted on
    int64_t actions_ = 0;
    std::array<bool, play::Panel::kMaxWidgets> looked_{};
};

}  // namespace glimrow::net
