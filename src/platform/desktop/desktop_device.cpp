/*
 * Answers questions about the machine and the process from Linux interfaces, SDL and the
 * allocator. Identity, model and language are read once, in the device's constructor, and handed
 * out from the stored copy. Network state, storage and memory figures are asked for again at each
 * call. A system file that cannot be read leads to a fallback or to zero, not to an exception.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "base/format.h"
#include "base/log.h"
#include "platform/data_folder.h"

namespace wardwell {

namespace {

// A file that cannot be opened leaves the line empty, so it takes the same way to the fallback as
// a blank first line.
std::string FirstLineOr(const char* file, const char* fallback) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line.empty() ? fallback : line;
}

/// A digest for this app alone, since the machine's own id is not ours to hand out.
std::string AppScopedId(const std::string& machineId) {
    const auto text = "wardwell:" + machineId;
    std::uint32_t words[2];
    // The standard fixes the output of seed_seq, so the same machine id gives the same digest in
    // every run. Two 32-bit words print as 16 hex digits, and the 17th place of the buffer holds
    // the terminator.
    std::seed_seq(text.begin(), text.end()).generate(std::begin(words), std::end(words));
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", words[0], words[1]);
    return id;
}

std::string SystemLanguage() {
    constexpr std::pair<std::string_view, const char*> Names[] = {
        {"ar", "arabic"},    {"cs", "czech"},      {"da", "danish"},     {"de", "german"},  {"el", "greek"},
        {"en", "english"},   {"es", "spanish"},    {"fi", "finnish"},    {"fr", "french"},  {"he", "hebrew"},
        {"hi", "hindi"},     {"hu", "hungarian"},  {"id", "indonesian"}, {"it", "italian"}, {"ja", "japanese"},
        {"ko", "korean"},    {"nb", "norwegian"},  {"nl", "dutch"},      {"pl", "polish"},  {"pt", "portuguese"},
        {"ro", "romanian"},  {"ru", "russian"},    {"sv", "swedish"},    {"th", "thai"},    {"tr", "turkish"},
        {"uk", "ukrainian"}, {"vi", "vietnamese"}, {"zh", "chinese"}};
    // SDL hands over one block that ends with an entry whose language is null, so a null first
    // entry means an empty list. Only the first preference counts, and its country is ignored:
    // German for Austria gives "german". A first choice outside the table gives "unknown", even if
    // the second one is in it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language)
        for (const auto& [code, name] : Names)
            if (code == locales->language) return name;
    return "unknown";
}

} // namespace

DesktopDevice::DesktopDevice(const DataFolder& data) : _data(data) {
    // Zeroed first, so that a failed uname leaves empty strings in the fields used below.
    utsname system{};
    uname(&system);
    // Without a machine id the digest is made from the host name, and then it changes when the
    // host is renamed.
    _info = {.UniqueId = AppScopedId(FirstLineOr("/etc/machine-id", system.nodename)),
             .Model = FirstLineOr("/sys/class/dmi/id/product_name", system.machine),
             .Name = system.nodename,
             .Type = "Desktop",
             .OperatingSystem = Format("{0} {1} {2}", system.sysname, system.release, system.machine),
             .PlatformName = "unknown",
             .Language = SystemLanguage()};
}

// Looks only at the local interfaces and sends nothing. True means that one of them, other than
// loopback, is running with an IP address, not that a remote host has answered.
bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const auto* link = first; link; link = link->ifa_next) {
        // An interface may be listed without an address, hence the null test. Entries of other
        // families, such as the link-level ones, do not count.
        const bool addressed =
            link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
        if (addressed && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

bool DesktopDevice::CanWriteStorage() const {
    return _data.IsWritable();
}

void DesktopUrlOpener::OpenUrl(const std::string& url) {
    // An empty link is ignored, and a failure ends in the log: the caller gets no sign of it.
    if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) Log::Warning(Format("Cannot open a link: {0}", SDL_GetError()));
}

// The kernel counts in pages here, and the second number is the resident part: 2000 pages of 4096
// bytes make 8192000. If the file cannot be read, both counts stay 0 and so does the result.
std::int64_t ProcessProfiler::SystemUsedMemory() const {
    std::int64_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t ProcessProfiler::ReservedMemory() const {
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and are not part of arena, so they are added to it.
    return static_cast<std::int64_t>(heap.arena + heap.hblkhd);
}

std::int64_t ProcessProfiler::AllocatedMemory() const {
    const auto heap = mallinfo2();
    // The bytes in use leave out the mapped blocks as well. Adding the same term as in
    // ReservedMemory keeps the two figures comparable.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void ProcessProfiler::RecordFrameTime(std::chrono::nanoseconds time) {
    // The cast cuts off the rest: 16666667 ns become 16666 µs.
    _lastFrameTime = std::chrono::duration_cast<std::chrono::microseconds>(time);
}

} // namespace wardwell
