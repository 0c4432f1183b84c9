// Laying out the UI: rectangles from anchors, pivots and parents.
#include "platform/ui/layout.h"

#include <cstdint>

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

// All that places an object within its parent's box but the object's own position.
struct Stance {
  Vec2 resting, xAxis, yAxis, pivot, size;

  Stance(const UiBox& parent, const Object& object) {
    const Anchoring anchoring(object);
    resting = anchoring.restingPoint(parent.size);
    xAxis = (object.localRotation() * Vec3{object.localScale().x, 0, 0}).xy();
    yAxis = (object.localRotation() * Vec3{0, object.localScale().y, 0}).xy();
    pivot = anchoring.pivot;
    size = times(anchoring.to - anchoring.from, parent.size) + anchoring.size;
  }
  UiBox within(const UiBox& parent, Vec3 position) const {
    const Placement own{resting + position.xy(), xAxis, yAxis};
    return {parent.place * own * Placement{-times(pivot, size)}, size};
  }
};

// within(parent, position).unitSquare() * stance.pivot, the same sums in the same order, but those that
// do not depend on the position done once.
class PivotOnScreen {
 public:
  PivotOnScreen(const UiBox& parent, const Stance& stance) : parent_(parent.place), resting_(stance.resting) {
    const Placement turned = parent.place * Placement{{}, stance.xAxis, stance.yAxis};
    const Vec2 corner = -times(stance.pivot, stance.size);
    toCorner_ = turned.direction(corner);
    toPivot_ = (turned * Placement{corner}).stretched(stance.size).direction(stance.pivot);
  }
  Vec2 at(Vec3 position) const { return parent_ * (resting_ + position.xy()) + toCorner_ + toPivot_; }

 private:
  Placement parent_;
  Vec2 resting_, toCorner_, toPivot_;
};

UiBox boxWithin(const UiBox& parent, const Object& object) {
  return Stance(parent, object).within(parent, object.localPosition());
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

// Bit for bit, so that what compares the same gives the same.
template <class T>
bool same(const T& a, const T& b) {
  return sameBits(a, b);
}
bool same(const std::optional<Vec2>& a, const std::optional<Vec2>& b) {
  return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

// What Anchoring reads of a rect.
struct RectFields {
  Vec2 anchor;
  std::optional<Vec2> anchorTo, pivot;
  Vec2 offset, size;

  explicit RectFields(const UiRect& rect)
      : anchor(rect.anchor),
        anchorTo(rect.anchorTo),
        pivot(rect.pivot),
        offset(rect.offset),
        size(rect.size) {}
  bool holdFor(const UiRect& rect) const {
    return same(anchor, rect.anchor) && same(anchorTo, rect.anchorTo) && same(pivot, rect.pivot) &&
           same(offset, rect.offset) && same(size, rect.size);
  }
};

// The screens and rects made so far. A component is made to be added to an object, after the others, so
// while no new one is made, an object's first UiScreen or UiRect stays first while it lives, and an
// object without one stays so.
std::uint64_t screensAndRectsMade = 0;

// A parent between the rect and its screen, as it was.
struct Link {
  Ref<const Object> object;
  Ref<const UiRect> rect;  // Its first, if it has one; then `fields` are its.
  std::optional<RectFields> fields;
  Vec3 position, scale;
  Rotation rotation;

  explicit Link(const Object& parent)
      : object(&parent),
        rect(parent.get<UiRect>().get()),
        position(parent.localPosition()),
        scale(parent.localScale()),
        rotation(parent.localRotation()) {
    if (rect) fields.emplace(*rect);
  }
  bool holdsFor(const Object& parent) const {
    if (object.get() != &parent || !same(position, parent.localPosition()) ||
        !same(scale, parent.localScale()) || !same(rotation, parent.localRotation()))
      return false;
    if (!fields) return true;
    const UiRect* now = rect.get();
    return now && fields->holdFor(*now);
  }
};

}  // namespace

// Worked out once, the rect's place under its parent follows from a screen point, and its screen point
// from its place, in a few sums. It depends on the rect's anchors, size, turn and scale, and on its parents
// up to an overlay (or the top of the scene): their poses, anchors and sizes.
struct UiRect::Layout {
  // What it was worked out from.
  std::uint64_t made;
  RectFields fields;
  Rotation rotation;
  Vec3 scale;
  std::vector<Link> links;
  Ref<const UiScreen> screen;  // Null at the top of the scene.
  // What came of it.
  UiBox parent;
  Placement toParent;  // Only while `movable`.
  bool movable;
  Stance stance;
  PivotOnScreen pivot;

  static std::unique_ptr<Layout> of(const UiRect& rect) {
    const Object& own = rect.object();
    if (own.get<UiScreen>() || own.get<UiRect>().get() != &rect) return nullptr;
    std::vector<Link> links;
    const Object* at = own.parent();
    for (; at && !at->get<UiScreen>(); at = at->parent()) links.emplace_back(*at);
    const UiScreen* screen = at ? at->get<UiScreen>().get() : nullptr;
    if (screen && !screen->overlay) return nullptr;
    const UiBox parent = boxOf(own.parent());
    const Stance stance(parent, own);
    return std::unique_ptr<Layout>(new Layout{screensAndRectsMade, RectFields(rect), own.localRotation(),
                                              own.localScale(), std::move(links), screen, parent,
                                              parent.place.inverse(), parent.place.area() != 0, stance,
                                              PivotOnScreen(parent, stance)});
  }

  [[gnu::always_inline]] bool holdsFor(const UiRect& rect) const {
    const Object& own = rect.object();
    if (made != screensAndRectsMade || !fields.holdFor(rect) || !same(rotation, own.localRotation()) ||
        !same(scale, own.localScale()))
      return false;
    const Object* at = own.parent();
    for (const Link& link : links) {
      if (!at || !link.holdsFor(*at)) return false;
      at = at->parent();
    }
    if (!screen) return at == nullptr;
    const UiScreen* now = screen.get();
    return now && at == &now->object() && now->overlay;
  }
  UiBox box(const Object& own) const { return stance.within(parent, own.localPosition()); }
};

UiScreen::UiScreen() { ++screensAndRectsMade; }
UiRect::UiRect() { ++screensAndRectsMade; }
UiRect::~UiRect() = default;

// Inlined where it is used, all in this file.
[[gnu::always_inline]] inline const UiRect::Layout* UiRect::layout() const {
  if (!layout_ || !layout_->holdsFor(*this)) layout_ = Layout::of(*this);
  return layout_.get();
}

Vec2 UiRect::screenPosition() const {
  if (const Layout* known = layout()) return known->box(object()).unitSquare() * known->stance.pivot;
  return boxOf(&object()).unitSquare() * Anchoring(object()).pivot;
}

// The parent's box serves the move and the point it gives.
Vec2 UiRect::setScreenPosition(Vec2 point) {
  const Layout* known = layout();
  if (!known) {
    const UiBox parent = boxOf(object().parent());
    const Anchoring anchoring(object());
    if (parent.place.area() != 0)
      object().setLocalPosition(parent.place.inverse() * point - anchoring.restingPoint(parent.size));
    if (object().get<UiScreen>()) return screenPosition();
    return boxWithin(parent, object()).unitSquare() * anchoring.pivot;
  }
  if (known->movable) object().setLocalPosition(known->toParent * point - known->stance.resting);
  // Those who hear of the move (the physics) only take note of it, so the layout still holds.
  return known->pivot.at(object().localPosition());
}

Rect UiRect::screenRect() const {
  if (const Layout* known = layout()) return known->box(object()).unitSquare().boundsOf({0, 0, 1, 1});
  return boxOf(&object()).unitSquare().boundsOf({0, 0, 1, 1});
}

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
