#pragma once

#include <cstddef>

namespace engine {

/// The unit in which the processor fetches memory. A walk over thousands of objects is slowed most by how many of
/// these it touches, so what one walk reads of an object is kept within as few of them as can be.
inline constexpr std::size_t kCacheLine = 64;

}  // namespace engine
