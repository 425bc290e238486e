// libcurl, loaded the first time a URL delivery needs it rather than linked:
// the library brings twenty-six others, which every start of the VM
// would otherwise map and relocate. <curl/curl.h> gives the types only.
#pragma once
#include <curl/curl.h>

#include <string>

namespace vm {

// The functions the URL delivery calls.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// The table of the library `name`, loaded, bound and initialised
// (curl_global_init) once for the process, whatever the later names; null
// with the loader's `reason` when the library or one of its functions cannot
// be loaded, which a later call tries again.
const CurlLibrary* LoadedCurl(const std::string& name, std::string& reason);

}  // namespace vm
