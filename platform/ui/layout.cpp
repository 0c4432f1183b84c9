// Laying out the UI: rectangles from anchors, pivots and parents.
#include "platform/ui/layout.h"

#include "platform/describe.h"
#include "platform/scene.h"

namespace platform {

ENUM(FillDirection, "Right", "Left", "Up", "Down", "Clockwise", "CounterClockwise");
COMPONENT(UiScreen) { FIELDS(sortOrder, overlay); }
COMPONENT(UiGroup) { FIELDS(opacity, interactable, blocksPointer); }
COMPONENT(UiRect) { FIELDS(anchor, anchorTo, pivot, offset, size); }
COMPONENT(UiPicture) { FIELDS(sprite, color, fill, fillDirection, blocksPointer); }
COMPONENT(UiLabel) { FIELDS(text, size, color, align, wraps); }
COMPONENT(UiButton) {
  FIELDS(pressed, released, clicked, interactable, hoverColor, heldColor, disabledColor);
}

namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An object without a UiRect is stretched over its parent.
struct Anchoring {
  Vec2 from, to{1, 1}, pivot{0.5f, 0.5f}, offset, size;

  explicit Anchoring(const Object& object) {
    const Ref<UiRect> rect = object.get<UiRect>();
    if (!rect) return;
    from = rect->anchor;
    to = rect->anchorTo.value_or(from);
    pivot = rect->pivot.value_or((from + to) / 2);
    offset = rect->offset;
    size = rect->size;
  }
  // Where the pivot lies in the parent before the object's own position is added.
  Vec2 restingPoint(Vec2 parentSize) const {
    return times(from + times(to - from, pivot), parentSize) + offset;
  }
};

UiBox boxWithin(const UiBox& parent, const Object& object) {
  const Anchoring anchoring(object);
  const Vec2 size = times(anchoring.to - anchoring.from, parent.size) + anchoring.size;
  const Placement own{anchoring.restingPoint(parent.size) + object.localPosition().xy(),
                      (object.localRotation() * Vec3{object.localScale().x, 0, 0}).xy(),
                      (object.localRotation() * Vec3{0, object.localScale().y, 0}).xy()};
  return {parent.place * own * Placement{-times(anchoring.pivot, size)}, size};
}

Placement worldOnScreen() {
  const Ref<Camera> camera = mainCamera();
  return camera ? camera->worldAsShown() : Placement().stretched({});
}

UiBox boxOfScreen(const UiScreen& screen) {
  if (screen.overlay) return {{}, kScreenSize};
  return {worldOnScreen() * Placement::of(screen.object()) * Placement{-kScreenSize / 2}, kScreenSize};
}

UiBox boxOf(const Object* object) {
  if (!object) return {{}, kScreenSize};
  const Ref<UiScreen> screen = object->get<UiScreen>();
  return screen ? boxOfScreen(*screen) : boxWithin(boxOf(object->parent()), *object);
}

// The object's drawOffset() in screen pixels.
Vec2 glideOf(const Object& object, const UiScreen& screen) {
  constexpr float kLongestGlide = 150;
  if (!screen.overlay) return worldOnScreen().direction(object.drawOffset().xy());
  return (object.drawOffset(kLongestGlide) - screen.object().drawOffset(kLongestGlide)).xy();
}

// `element` comes with its own object and box, and the rest as its parent had it.
void addTree(UiElement element, const UiScreen& screen, std::vector<UiElement>& elements) {
  const Object& object = *element.object;
  if (const UiGroup* group = enabledOn<UiGroup>(object)) {
    element.opacity *= std::clamp(group->opacity, 0.f, 1.f);
    element.interactable &= group->interactable;
    element.blocksPointer &= group->blocksPointer;
  }
  if (element.opacity <= 0) return;
  if (UiButton* button = enabledOn<UiButton>(object)) element.button = button;
  elements.emplace_back(element).box.place.origin += glideOf(object, screen);
  const UiBox box = element.box;
  for (const auto& child : object.children()) {
    if (!child->active() || child->get<UiScreen>()) continue;
    element.object = child.get();
    element.box = boxWithin(box, *child);
    addTree(element, screen, elements);
  }
}

bool takesPointer(const UiElement& element) {
  if (!element.blocksPointer) return false;
  const UiPicture* picture = enabledOn<UiPicture>(*element.object);
  return enabledOn<UiButton>(*element.object) || (picture && picture->blocksPointer && picture->color.a > 0);
}

}  // namespace

Vec2 UiRect::screenPosition() const { return boxOf(&object()).unitSquare() * Anchoring(object()).pivot; }

// The parent's box serves the move and the point it gives.
Vec2 UiRect::setScreenPosition(Vec2 point) {
  const UiBox parent = boxOf(object().parent());
  const Anchoring anchoring(object());
  if (parent.place.area() != 0)
    object().setLocalPosition(parent.place.inverse() * point - anchoring.restingPoint(parent.size));
  if (object().get<UiScreen>()) return screenPosition();
  return boxWithin(parent, object()).unitSquare() * anchoring.pivot;
}

Rect UiRect::screenRect() const { return boxOf(&object()).unitSquare().boundsOf({0, 0, 1, 1}); }

std::vector<UiElement> layOutUi() {
  std::vector<const UiScreen*> screens;
  for (const Component* screen : componentsOfClass(classOf<UiScreen>()))
    if (screen->isOn()) screens.push_back(static_cast<const UiScreen*>(screen));
  std::ranges::stable_sort(screens, {},
                           [](const UiScreen* s) { return std::pair(s->overlay, s->sortOrder); });
  std::vector<UiElement> elements;
  for (const UiScreen* screen : screens)
    addTree({&screen->object(), boxOfScreen(*screen)}, *screen, elements);
  return elements;
}

const UiElement* topmostAt(const std::vector<UiElement>& elements, Vec2 screenPoint) {
  const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& element) {
    return takesPointer(element) && element.box.contains(screenPoint);
  });
  return found == elements.rend() ? nullptr : &*found;
}

}  // namespace platform
