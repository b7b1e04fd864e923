// Plain TCP connections a test opens to a host or a server on the loopback address and leaves as they are:
// silent, with a part of a WebSocket request, or with a whole one and then nothing. Each comes from a
// source address of the test's choosing on 127.0.0.0/8, so that a test can play many addresses. Bounded by
// what the test asks for; every connection goes with the Flood.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QtTest>
#include <memory>
#include <vector>

namespace glimrow::test {

// A whole WebSocket request for a path (the key is the example one; it is never checked by the test).
inline QByteArray Handshake(quint16 port, const QString& path) {
    return QStringLiteral(
               "GET %1 HTTP/1.1\r\nHost: 127.0.0.1:%2\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        .arg(path)
        .arg(port)
        .toLatin1();
}

// The start of one, its headers never ended.
inline QByteArray HalfHandshake(const QString& path) {
    return QStringLiteral("GET %1 HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n").arg(path).toLatin1();
}

struct Flood {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;

    // `n` connections from 127.0.0.`from`, each sending `bytes` (nothing: silent).
    void Open(quint16 port, int from, int n, const QByteArray& bytes = {}) {
        for (int i = 0; i < n; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(from)), 0);
            s->connectToHost(QHostAddress::LocalHost, port);
            if (!bytes.isEmpty()) s->write(bytes);
            sockets.push_back(std::move(s));
        }
    }
    // Connections still standing (a host that closed one is seen once the loop has read its end).
    int Standing() {
        QTest::qWait(50);
        int n = 0;
        for (const auto& s : sockets) n += s->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return n;
    }
};

// A child process started with only `n` descriptors, its hard limit too (a program may raise its soft one).
inline void LimitFiles(QProcess& p, rlim_t n) {
    p.setChildProcessModifier([n] {
        const rlimit r{n, n};
        ::setrlimit(RLIMIT_NOFILE, &r);
    });
}

// The processor time a process has had, in seconds (user and system), from /proc; -1 when unreadable.
inline double CpuSeconds(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // After the command's name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The processor time a process has over `ms` of waiting, in seconds; -1 when unreadable.
inline double CpuSecondsOver(qint64 pid, int ms) {
    const double before = CpuSeconds(pid);
    QTest::qWait(ms);
    const double after = CpuSeconds(pid);
    return before < 0 || after < 0 ? -1 : after - before;
}

}  // namespace glimrow::test
