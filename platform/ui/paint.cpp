// Painting pictures, labels and buttons.
#include "platform/drawing/screen_painter.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

// Paints the UI from a single layout: for each element in turn, its picture and then its label.
// Opacity reaches both as the alpha of a tint, while the button color multiplies pictures only.
// That color goes just to the element that carries the button itself, and is chosen in the order
// disabled, held, hovered, plain.
Color highlight(const UiElement& element, const UiElement* underMouse) {
  UiButton* button = element.button;
  if (!button || &button->object() != element.object) return {};
  if (!element.buttonWorks()) return button->disabledColor;
  if (isHeld(*button)) return button->heldColor;
  return underMouse && underMouse->button == button ? button->hoverColor : Color();
}

void paintLabel(ScreenPainter& painter, const UiLabel& label, const UiBox& box, Color tint) {
  // The anchor is in the box's own units: with a share of 0.5, a box 200 by 40 gives (100, 20).
  const Placement start{{box.size.x * shareOf(label.align), box.size.y / 2}};
  painter.drawText(label.text, box.place * start,
                   {label.size, label.color * tint, label.align, label.wraps ? box.size.x : 0});
}

}  // namespace

void paintUi(ScreenPainter& painter) {
  const std::vector<UiElement> elements = layOutUi();
  const UiElement* underMouse = topmostAt(elements, input().mousePosition());
  for (const UiElement& element : elements) {
    const Color tint{1, 1, 1, element.opacity};
    if (const UiPicture* picture = enabledOn<UiPicture>(*element.object))
      painter.drawPicture(*picture, element.box.unitSquare(),
                          picture->color * tint * highlight(element, underMouse));
    if (const UiLabel* label = enabledOn<UiLabel>(*element.object))
      paintLabel(painter, *label, element.box, tint);
  }
}

}  // namespace platform
