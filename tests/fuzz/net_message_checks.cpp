// The check of the network message fuzz target: the reader, kept apart because it needs Qt.
#include <QByteArray>

#include "fuzz_checks.h"
#include "net/protocol.h"

namespace glimrow::fuzz {

std::string CheckNetMessage(std::string_view bytes) {
    const QByteArray in(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const net::ReadResult r = net::Read(in);
    if (!r) return r.refused.empty() ? "a message refused without a reason" : std::string();
    // A message that reads is whole and in range: written again, it reads the same.
    const QByteArray written = net::Write(r.message);
    const net::ReadResult again = net::Read(written);
    if (!again) return "a message written again does not read: " + again.refused;
    if (net::Write(again.message) != written) return "a message written again reads differently";
    return {};
}

}  // namespace glimrow::fuzz
