/*
 * Forwards the painting of a shape to its vector drawing.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/RenderContext.h"

namespace runtime::display {

void Shape::render(RenderContext& context) const { graphics_.render(context); }

}  // namespace runtime::display
