#pragma once

namespace engine {

// Kinds of boxed value crossing the native boundary. `Any` appears only in method signatures, where
// a parameter accepts every kind.
enum class NativeType {
    Null,
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Array,
    Map,
    Object,
    Proxy,
    Any
};

const char* NativeTypeName(NativeType type);

}  // namespace engine
