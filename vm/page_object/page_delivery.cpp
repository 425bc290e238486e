/*
 * Hands a block of finished output to its target, whose prefix decides the way: an http or https
 * address gets a single POST through a libcurl loaded at run time, and anything else is opened by
 * name as a port or file. Both ways do their work before they return, and on failure they answer
 * false with a message that names the target. The settings are the shared state here, and PostUrl
 * reads its time-outs from them at each delivery.
 */
#include "vm/page_object/page_delivery.h"

#include "platform/devices/ports.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "vm/page_object/curl_library.h"

namespace vm {
namespace {

constexpr const char* kPclContentType = "Content-Type: application/vnd.hp-PCL";

std::u16string Number(unsigned long value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Each byte is widened through unsigned char, so bytes from 0x80 up do not turn into large values
// by sign extension. Null gives an empty text.
std::u16string Wide(const char* text) {
    std::u16string wide;
    for (const char* c = text; c && *c; ++c) wide += char16_t(static_cast<unsigned char>(*c));
    return wide;
}

bool Starts(const std::u16string& text, const char16_t* prefix) {
    const std::u16string head(prefix);
    if (text.size() < head.size()) return false;
    for (size_t i = 0; i < head.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
        if (c != head[i]) return false;
    }
    return true;
}

// Through CreateFileW and WriteFile: ports, and files below the root
// (appended to).
bool WriteDevice(const std::u16string& target, const std::string& bytes, std::u16string& error) {
    // OPEN_ALWAYS creates a missing file and keeps the content of an existing one; share mode 0
    // keeps other opens out meanwhile.
    HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(target.c_str()), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = u"impossible d'ouvrir " + target + u" (erreur " + Number(GetLastError()) + u")";
        return false;
    }
    // A newly opened file is positioned at its start, so without this step the output would
    // overwrite the old content.
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written = 0;
    const BOOL sent = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    // Taken before CloseHandle, which may set an error code of its own.
    const DWORD failure = GetLastError();
    CloseHandle(file);
    // A short write counts as a failure even when WriteFile reports success, as can happen on a
    // port that times out.
    if (sent && written == bytes.size()) return true;
    error = u"envoi vers " + target + u" interrompu apr\u00e8s " + Number(written) + u" octets (erreur " +
            Number(failure) + u")";
    return false;
}

// Claims the whole reply as consumed: a smaller count would make libcurl abort the transfer, and
// without a callback it would print the body to standard output.
size_t IgnoreBody(char*, size_t size, size_t count, void*) { return size * count; }

bool PostUrl(const std::u16string& target, const std::string& bytes, std::u16string& error) {
    const DeliverySettings& settings = DeliveryConfiguration();
    std::string reason;
    const CurlLibrary* library = LoadedCurl(settings.curlLibrary, reason);
    if (!library) {
        error = u"envoi vers " + target + u" impossible : libcurl non charg\u00e9e (" + Wide(reason.c_str()) + u")";
        return false;
    }
    std::string url;
    for (char16_t c : target) url += c < 0x80 ? char(c) : '?';
    CURL* curl = library->easyInit();
    if (!curl) {
        error = u"envoi vers " + target + u" impossible";
        return false;
    }
    curl_slist* headers = library->slistAppend(nullptr, kPclContentType);
    library->easySetopt(curl, CURLOPT_URL, url.c_str());
    library->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library->easySetopt(curl, CURLOPT_POST, 1L);
    // libcurl does not copy this data, so bytes must stay unchanged until easyPerform returns. The
    // size is given below because the stream may hold zero bytes, where libcurl would otherwise
    // stop counting.
    library->easySetopt(curl, CURLOPT_POSTFIELDS, bytes.data());
    library->easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(bytes.size()));
    library->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    library->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    library->easySetopt(curl, CURLOPT_TIMEOUT_MS, settings.transferTimeoutMs);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    library->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library->easySetopt(curl, CURLOPT_WRITEFUNCTION, IgnoreBody);
    const CURLcode code = library->easyPerform(curl);
    long status = 0;
    // Read before the cleanup, since the status belongs to the handle. The header list too must
    // outlast the transfer.
    library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    library->slistFreeAll(headers);
    library->easyCleanup(curl);
    if (code != CURLE_OK) {
        error = u"envoi vers " + target + u" impossible : " + Wide(library->easyStrerror(code));
        return false;
    }
    // Redirects are not followed by default, so a 302 ends here as a refusal.
    if (status < 200 || status >= 300) {
        error = u"envoi vers " + target + u" refus\u00e9 (HTTP " + Number(static_cast<unsigned long>(status)) + u")";
        return false;
    }
    return true;
}

}  // namespace

// Drops the colon, which a file name may not contain, and raises a to z: "com3:" gives "COM3.PCL".
std::u16string PortSpoolName(const std::u16string& port) {
    std::u16string name;
    for (char16_t c : port)
        if (c != u':') name += c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
    return name + u".PCL";
}

bool IsUrl(const std::u16string& target) { return Starts(target, u"http://") || Starts(target, u"https://"); }

bool DeliverOutput(const std::u16string& target, const std::string& bytes, std::u16string& error) {
    if (IsUrl(target)) return PostUrl(target, bytes, error);
    return WriteDevice(target, bytes, error);
}

DeliverySettings& DeliveryConfiguration() {
    // Built at the first call and shared by the whole process; callers change it through the
    // reference.
    static DeliverySettings settings;
    return settings;
}

}  // namespace vm
