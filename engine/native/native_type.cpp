/*
 * Maps each value kind to the lowercase word used in messages such as argument lists.
 */
#include "engine/native/native_type.h"

namespace engine {

const char* NativeTypeName(NativeType type) {
    switch (type) {
        case NativeType::Null:
            return "null";
        case NativeType::Bool:
            return "bool";
        case NativeType::Int:
            return "int";
        case NativeType::Long:
            return "long";
        case NativeType::Float:
            return "float";
        case NativeType::Double:
            return "double";
        case NativeType::String:
            return "string";
        case NativeType::Array:
            return "array";
        case NativeType::Map:
            return "map";
        case NativeType::Object:
            return "object";
        case NativeType::Proxy:
            return "proxy";
        case NativeType::Any:
            return "any";
    }
    // Reached only by a number outside the enumeration. The switch has no default, so a compiler
    // that checks enum switches can point out a kind added without a name.
    return "?";
}

}  // namespace engine
