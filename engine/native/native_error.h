#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Any failure of a native call: unknown class or method, wrong arity or argument types, a result of
// the wrong kind, or an exception raised inside the native method. Callers of the interop catch
// this one type.
class NativeError : public std::runtime_error {
public:
    // `owner` is the class or proxy interface name, `method` the method ("<init>" for
    // constructors).
    NativeError(std::string owner, std::string method, const std::string& detail);

    const std::string& ClassName() const { return owner_; }
    const std::string& Method() const { return method_; }

private:
    std::string owner_;
    std::string method_;
};

}  // namespace engine
