/*
 * Stands in for serial and infrared ports by writing to host files, pipes or devices. OpenPort
 * takes the target set with SetPortTarget, or else the one from RAZORA_PORTS, opens it without
 * blocking and wraps the descriptor in a PortObject. WritePort polls that descriptor and writes
 * until all is sent, a wait times out or an error ends it. Both return whether the call was for a
 * port at all; success or failure is told through the output arguments and the last error. One
 * lock guards the targets and the timeout, and it is not held during I/O.
 */
#include "platform/devices/ports.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_faults.h"

namespace platform::devices {
namespace {

std::mutex gLock;
DWORD gWriteTimeout = 5000;

std::map<std::u16string, std::string>& Targets() {
    static std::map<std::u16string, std::string> targets;
    return targets;
}

std::u16string Upper(const std::u16string& name) {
    std::u16string upper = name;
    for (char16_t& c : upper)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    return upper;
}

// The descriptor closes with the last reference, so a write still running in another thread keeps
// it open after CloseHandle.
class PortObject : public KernelObject {
public:
    explicit PortObject(int fd) : fd(fd) {}
    ~PortObject() override { close(fd); }
    const int fd;
};

// The host path of a mapping: a device path resolves under the root.
bool HostTarget(const std::string& target, std::string& host) {
    if (target.empty()) return false;
    if (target[0] != '\\') {
        host = target;
        return true;
    }
    std::u16string device(target.begin(), target.end());
    files::HostPath resolved;
    if (files::ResolvePath(reinterpret_cast<LPCWSTR>(device.c_str()), resolved) != ERROR_SUCCESS) return false;
    host = resolved.host;
    return true;
}

// The mapping from RAZORA_PORTS when none was set for the port.
std::string EnvironmentTarget(const std::u16string& port) {
    const char* list = std::getenv("RAZORA_PORTS");
    if (!list) return {};
    std::string entries(list);
    size_t start = 0;
    // The list reads like "COM1:=/tmp/a;IRDA:=/tmp/b": names keep their colon, the first match
    // wins, and a target may itself contain '='. The bound includes the end of the string, where
    // an empty last entry is read and skipped.
    while (start <= entries.size()) {
        size_t end = entries.find(';', start);
        if (end == std::string::npos) end = entries.size();
        const std::string entry = entries.substr(start, end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) {
            std::u16string name(entry.begin(), entry.begin() + long(equals));
            if (Upper(name) == port) return entry.substr(equals + 1);
        }
        start = end + 1;
    }
    return {};
}

DWORD ErrorOfWrite(int error) {
    if (error == EPIPE) return ERROR_BROKEN_PIPE;
    if (error == ENOSPC) return ERROR_DISK_FULL;
    return files::ErrorFromErrno(error);
}

// write() without the process-wide SIGPIPE a closed reader raises.
ssize_t WriteQuietly(int fd, const void* data, size_t size) {
    sigset_t pipe, previous;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Blocked for this thread only, so a SIGPIPE raised by the write stays pending instead of
    // ending the process.
    pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    const ssize_t put = write(fd, data, size);
    const int error = errno;
    if (put < 0 && error == EPIPE) {
        const timespec none{0, 0};
        // The pending signal must be taken before the mask is restored, or it would be delivered
        // then. The zero timeout keeps this from waiting.
        sigtimedwait(&pipe, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // The signal calls may change errno, and WritePort still needs the write's value.
    errno = error;
    return put;
}

}  // namespace

// "COM1:" and "com12:" pass; "COM:" is too short.
bool IsPortName(const std::u16string& name) {
    const std::u16string upper = Upper(name);
    if (upper == u"IRDA:") return true;
    if (upper.size() < 5 || upper.compare(0, 3, u"COM") != 0 || upper.back() != u':') return false;
    for (size_t i = 3; i + 1 < upper.size(); ++i)
        if (upper[i] < u'0' || upper[i] > u'9') return false;
    return true;
}

void SetPortTarget(const std::u16string& port, const std::string& target) {
    std::lock_guard guard(gLock);
    if (target.empty())
        Targets().erase(Upper(port));
    else
        Targets()[Upper(port)] = target;
}

void SetPortWriteTimeout(DWORD milliseconds) {
    std::lock_guard guard(gLock);
    gWriteTimeout = milliseconds;
}

void ResetPorts() {
    std::lock_guard guard(gLock);
    Targets().clear();
    gWriteTimeout = 5000;
}

bool OpenPort(LPCWSTR path, HANDLE& out) {
    if (!path) return false;
    std::u16string name(reinterpret_cast<const char16_t*>(path));
    if (!name.empty() && (name[0] == u'\\' || name[0] == u'/')) name.erase(0, 1);
    if (!IsPortName(name)) return false;
    const std::u16string port = Upper(name);
    std::string target;
    {
        std::lock_guard guard(gLock);
        auto found = Targets().find(port);
        if (found != Targets().end()) target = found->second;
    }
    // With no target from either source, "COM1:" answers false below, while "COM10:" and "IRDA:"
    // go on and end as file not found.
    if (target.empty()) target = EnvironmentTarget(port);
    // A three-letter device without a port mapping may be a stream device.
    if (target.empty() && port.size() == 5 && port != u"IRDA:") return false;
    out = INVALID_HANDLE_VALUE;
    std::string host;
    if (!HostTarget(target, host)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return true;
    }
    DWORD error = 0;
    if (files::faults::TakeFailure(files::FileCall::CreateFile, error)) {
        SetLastError(error);
        return true;
    }
    // With O_NONBLOCK, a pipe without a reader fails at once with ENXIO, reported below as not
    // ready. O_CREAT makes a missing plain file, and O_APPEND adds to an existing one.
    const int fd = open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        SetLastError(errno == ENXIO ? ERROR_NOT_READY : files::ErrorFromErrno(errno));
        return true;
    }
    out = MakeHandle(new PortObject(fd));
    SetLastError(ERROR_SUCCESS);
    return true;
}

bool WritePort(HANDLE handle, LPCVOID buffer, DWORD toWrite, DWORD* written, BOOL& result) {
    auto port = ReferenceHandleAs<PortObject>(handle);
    if (!port) return false;
    if (written) *written = 0;
    result = FALSE;
    DWORD error = 0;
    if (files::faults::TakeFailure(files::FileCall::WriteFile, error)) {
        SetLastError(error);
        return true;
    }
    DWORD timeout;
    {
        std::lock_guard guard(gLock);
        timeout = gWriteTimeout;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    DWORD done = 0;
    while (done < toWrite) {
        pollfd wait{port->fd, POLLOUT, 0};
        // The limit applies to each wait, not to the whole write. A timeout of 0xFFFFFFFF becomes
        // -1, which poll takes as no limit.
        const int ready = poll(&wait, 1, int(timeout));
        if (ready == 0) {
            SetLastError(ERROR_SEM_TIMEOUT);
            break;
        }
        if (ready < 0 && errno == EINTR) continue;
        // A hang-up also wakes poll, and the write then reports the error. A failed poll skips the
        // write and keeps its own errno for the checks below.
        const ssize_t put = ready < 0 ? -1 : WriteQuietly(port->fd, bytes + done, toWrite - done);
        if (put < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (put < 0) {
            SetLastError(ErrorOfWrite(errno));
            break;
        }
        // A write may take only part of the data. If 64 of 100 bytes go out before a timeout, the
        // count is 64 and the result FALSE.
        done += DWORD(put);
    }
    if (written) *written = done;
    // A write of 0 bytes skips the loop and succeeds.
    result = done == toWrite ? TRUE : FALSE;
    if (result) SetLastError(ERROR_SUCCESS);
    return true;
}

}  // namespace platform::devices
