// The camera library's module name, as applications load it.
namespace camera {
extern const char16_t kModuleName[] = u"Lumisnap.DLL";
}
