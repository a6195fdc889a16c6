#pragma once

namespace runtime::bitmap {

// How a source is combined with what lies below it.
// Layer composes a subtree on its own first, then draws the result normally.
// Erase removes the destination where the source is opaque.
enum class BlendMode { Normal, Layer, Multiply, Screen, Add, Erase };

}  // namespace runtime::bitmap
