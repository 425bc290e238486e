// A name that costs something to make, such as a built-in's name widened to
// the session's language, made at its first use: most checks that take one
// report nothing and never read it. A name made from a maker holds the
// maker's address, so it lives only as long as the call it is passed to.
#pragma once

namespace compiler {

class DeferredName {
public:
    // A name at hand (null is a name too).
    DeferredName(const char16_t* name) : name_(name), made_(true) {}
    // A name made by make(), at most once.
    template <class Make>
    explicit DeferredName(const Make& make)
        : make_([](const void* maker) -> const char16_t* { return (*static_cast<const Make*>(maker))(); }),
          maker_(&make) {}

    const char16_t* Get() const {
        if (!made_) {
            name_ = make_(maker_);
            made_ = true;
        }
        return name_;
    }

private:
    mutable const char16_t* name_ = nullptr;
    mutable bool made_ = false;
    const char16_t* (*make_)(const void*) = nullptr;
    const void* maker_ = nullptr;
};

}  // namespace compiler
