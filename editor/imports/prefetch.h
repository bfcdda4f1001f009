// Asking the processor for memory before it is read: the imports look up hundreds of thousands
// of fixes in tables larger than the caches, and lookups asked for together wait for memory
// together rather than one after another.
#pragma once

namespace vantrel {

inline void Prefetch(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

}  // namespace vantrel
