// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/DisplayProbe.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Tests an X display by connecting a stream socket, sending the set-up request and polling for a
// reply. ProbeXDisplay splits the display name and picks local sockets or TCP. Either way the
// candidate addresses are tried in turn with a fresh CSocket, and the first that connects decides
// the answer. Connecting and waiting share one deadline, so several candidates do not multiply the
// time. Names the probe cannot judge count as Answers, which leaves them to the real opening.
constexpr const char* LocalSocketFolder = "/tmp/.X11-unix/X";
constexpr int FirstTcpPort = 6000;

// The connection set-up request with no authorisation: byte order "l"
// (least significant byte first), protocol 11.0, empty name and data.
constexpr unsigned char SetupRequest[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Never negative, because poll takes a negative timeout as "wait for ever"; 0 makes it look once
// and return.
int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Owns one descriptor and closes it on destruction. Connect must succeed before Ask is called.
class CSocket {
public:
    // Non-blocking, so that connect returns at once and the waiting is left to poll with its time
    // limit. If no socket can be made, fd is -1 and Connect refuses.
    explicit CSocket(int family) : fd(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~CSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // Connects within the time left; false when nothing listens there.
    bool Connect(const sockaddr* address, socklen_t length, Clock::time_point deadline)
    {
        if (fd < 0)
            return false;
        if (::connect(fd, address, length) == 0)
            return true;
        if (errno != EINPROGRESS && errno != EAGAIN)
            return false;
        pollfd wait{fd, POLLOUT, 0};
        if (::poll(&wait, 1, MillisecondsLeft(deadline)) != 1)
            return false;
        // A socket also turns writable when its connection attempt fails, so SO_ERROR has to tell
        // success from failure.
        int error = 0;
        socklen_t size = sizeof error;
        return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    // Sends the set-up request and waits for a first byte (or the server
    // closing the connection, which is an answer too).
    DisplayAnswer Ask(Clock::time_point deadline)
    {
        // MSG_NOSIGNAL turns a connection closed by the other side into an error result instead of
        // a SIGPIPE.
        if (::send(fd, SetupRequest, sizeof SetupRequest, MSG_NOSIGNAL) != ssize_t(sizeof SetupRequest))
            return DisplayAnswer::Answers;
        pollfd wait{fd, POLLIN, 0};
        int ready;
        // A signal only restarts the wait, and the time left is worked out anew, so signals cannot
        // stretch it past the deadline.
        do {
            ready = ::poll(&wait, 1, MillisecondsLeft(deadline));
        } while (ready < 0 && errno == EINTR);
        return ready > 0 ? DisplayAnswer::Answers : DisplayAnswer::Silent;
    }

private:
    int fd;
};

DisplayAnswer ProbeLocal(const std::string& number, Clock::time_point deadline)
{
    const std::string path = LocalSocketFolder + number;
    // As Xlib does: the abstract name first, then the file.
    for (bool abstract : {true, false}) {
        // The zeroes matter: they leave the leading NUL that marks an abstract name and the NUL
        // that ends a file path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0;
        if (path.size() + offset >= sizeof address.sun_path)
            return DisplayAnswer::NotThere;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        // An abstract name is exactly as long as stated, so no final NUL is counted. For display 0
        // the path has 17 characters and both forms add 18 to the offset: 1 + 17 or 17 + 1.
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        CSocket socket(AF_UNIX);
        if (socket.Connect(reinterpret_cast<const sockaddr*>(&address), length, deadline))
            return socket.Ask(deadline);
    }
    return DisplayAnswer::NotThere;
}

DisplayAnswer ProbeTcp(const std::string& host, const std::string& number, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Display 2 listens on port 6002.
    const std::string port = std::to_string(FirstTcpPort + std::atoi(number.c_str()));
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return DisplayAnswer::NotThere;
    DisplayAnswer answer = DisplayAnswer::NotThere;
    for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
        CSocket socket(at->ai_family);
        if (socket.Connect(at->ai_addr, at->ai_addrlen, deadline)) {
            answer = socket.Ask(deadline);
            // Leaves the loop instead of returning, so that the address list is still freed.
            break;
        }
    }
    ::freeaddrinfo(found);
    return answer;
}

}  // namespace

DisplayAnswer ProbeXDisplay(const std::string& display, int timeoutMs)
{
    // The last colon separates the number, so "host::0" leaves "host:" as the host, which is
    // turned away below.
    const size_t colon = display.rfind(':');
    if (display.empty() || colon == std::string::npos)
        return DisplayAnswer::Answers;
    std::string host = display.substr(0, colon);
    std::string number = display.substr(colon + 1);
    // Drops the screen: "unix:1.0" gives host "unix" and number "1". Without a dot the whole text
    // stays.
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return DisplayAnswer::Answers;
    // Anything else (a host::display DECnet name, a launcher path) is left
    // to the display library.
    if (host.find_first_of(":/") != std::string::npos)
        return DisplayAnswer::Answers;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (host.empty() || host == "unix")
        return ProbeLocal(number, deadline);
    return ProbeTcp(host, number, deadline);
}
