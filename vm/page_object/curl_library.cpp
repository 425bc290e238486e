/*
 * Loads libcurl at run time and hands out one table of its functions for the whole process.
 * LoadedCurl opens the library, BindAll fills the table by symbol name, and only a complete table
 * is initialised and marked as loaded. One mutex covers the sequence, so callers arriving during
 * the first load wait for its outcome.
 */
#include "vm/page_object/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace vm {
namespace {

template <typename Function>
bool Bind(void* library, const char* name, Function& slot, std::string& reason) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    if (slot) return true;
    // dlerror may have nothing to report when a symbol exists with a null address, hence the text
    // made from the name.
    const char* cause = dlerror();
    reason = cause ? cause : std::string(name) + " absent";
    return false;
}

bool BindAll(void* library, CurlLibrary& curl, std::string& reason) {
    return Bind(library, "curl_global_init", curl.globalInit, reason) &&
           Bind(library, "curl_easy_init", curl.easyInit, reason) &&
           Bind(library, "curl_easy_setopt", curl.easySetopt, reason) &&
           Bind(library, "curl_easy_perform", curl.easyPerform, reason) &&
           Bind(library, "curl_easy_getinfo", curl.easyGetinfo, reason) &&
           Bind(library, "curl_easy_cleanup", curl.easyCleanup, reason) &&
           Bind(library, "curl_easy_strerror", curl.easyStrerror, reason) &&
           Bind(library, "curl_slist_append", curl.slistAppend, reason) &&
           Bind(library, "curl_slist_free_all", curl.slistFreeAll, reason);
}

}  // namespace

const CurlLibrary* LoadedCurl(const std::string& name, std::string& reason) {
    static std::mutex lock;
    static CurlLibrary curl;
    static bool loaded = false;
    const std::lock_guard<std::mutex> held(lock);
    if (loaded) return &curl;
    // RTLD_NOW makes unresolved symbols fail here, where a reason can be given, instead of at a
    // later call.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        reason = dlerror();
        return nullptr;
    }
    if (!BindAll(library, curl, reason)) {
        // Slots already filled now point into a closed library, but loaded stays false, so they
        // are not handed out and the next attempt overwrites them.
        dlclose(library);
        return nullptr;
    }
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    loaded = true;
    return &curl;
}

}  // namespace vm
