#pragma once

#include <cstddef>

namespace engine {

/// The unit in which the processor fetches memory. A walk over thousands of objects is slowed most by how many of
/// these it touches, so what one walk reads of an object is kept within as few of them as can be.
inline constexpr std::size_t kCacheLine = 64;

/// How many objects ahead of its turn a walk asks the memory for one: far enough that it has come when the walk
/// reaches it, near enough not to crowd out the rest.
inline constexpr std::size_t kFetchAhead = 12;

}  // namespace engine
