// A line is a ribbon of cross-sections, each of four vertices: solid in the middle and fading out over one
// pixel at both edges. Joints and caps are fans of cross-sections, so nothing overlaps and a translucent line
// has an even colour. Only a turn too sharp for its segments breaks the ribbon.

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace qm {
namespace {

constexpr float kFeather = 0.5f;
// Points closer than this many pixels are one.
constexpr float kSamePoint = 0.05f;

Vec2 Normal(Vec2 direction) { return {-direction.y, direction.x}; }

struct Node {
  Vec2 point;
  float radius;
  Color color;
};

class Ribbon {
 public:
  Ribbon(DrawList& list, Blend blend, const Rect& clip) : _list(list), _next(list.Use({}, blend, clip)) {}

  void Begin(const Node& node, Vec2 direction) {
    _open = false;
    const int steps = StepsFor(node, kPi / 2);
    for (int i = steps; i >= 0; --i)
      Cap(node, direction, -90.0f * static_cast<float>(i) / static_cast<float>(steps));
  }

  void End(const Node& node, Vec2 direction) {
    const int steps = StepsFor(node, kPi / 2);
    for (int i = 0; i <= steps; ++i)
      Cap(node, direction, 90.0f * static_cast<float>(i) / static_cast<float>(steps));
  }

  void Straight(const Node& node, Vec2 direction) { Section(node, Normal(direction), -Normal(direction)); }

  // `room` is how far along its two segments the inner corner may reach.
  void Turn(const Node& node, Vec2 in, Vec2 out, float room) {
    const float angle = std::atan2(Cross(in, out), glm::dot(in, out));
    if (std::abs(std::tan(angle / 2)) * (node.radius + kFeather) > room) {
      End(node, in);
      return Begin(node, out);
    }
    const Vec2 miter = Normal(in + out) / (1 + glm::dot(in, out));
    const int steps = StepsFor(node, std::abs(angle));
    if (steps == 1) return Section(node, miter, -miter);
    for (int i = 0; i <= steps; ++i) {
      const float turned = glm::degrees(angle) * static_cast<float>(i) / static_cast<float>(steps);
      const Vec2 normal = Normal(Affine::From(Vec2(0), turned) * in);
      if (angle > 0) {
        Section(node, miter, -normal);
      } else {
        Section(node, normal, -miter);
      }
    }
  }

 private:
  // Enough that the chords stay within a fifth of a pixel of the arc.
  static int StepsFor(const Node& node, float radians) {
    return std::max(1, static_cast<int>(std::ceil(radians * std::sqrt(node.radius + kFeather) * 0.8f)));
  }

  void Cap(const Node& node, Vec2 direction, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    Section(node, direction * turn.y + Normal(direction) * turn.x,
            direction * turn.y - Normal(direction) * turn.x);
  }

  // `left` and `right` point from the node to the two edges, in radii.
  void Section(const Node& node, Vec2 left, Vec2 right) {
    const float inner = std::max(node.radius - kFeather, 0.0f);
    const float outer = inner + 2 * kFeather;
    // A line thinner than a pixel gets fainter instead.
    const Color solid = node.color * Color::White(std::min(node.radius / kFeather, 1.0f));
    _list.AddVertex(node.point + left * outer, solid.WithAlpha(0));
    _list.AddVertex(node.point + left * inner, solid);
    _list.AddVertex(node.point + right * inner, solid);
    _list.AddVertex(node.point + right * outer, solid.WithAlpha(0));
    for (int i = _next; _open && i < _next + 3; ++i) {
      _list.AddTriangle(i - 4, i - 3, i);
      _list.AddTriangle(i - 3, i + 1, i);
    }
    _next += 4;
    _open = true;
  }

  DrawList& _list;
  int _next;
  bool _open = false;
};

}  // namespace

void Painter::DrawLine(std::span<const Vec2> points, const LineStyle& style) {
  std::vector<Node> nodes;
  nodes.reserve(points.size() + 2);
  for (const Vec2 point : points) {
    const Vec2 pixel = _toPixels * point;
    if (nodes.empty() || glm::distance(pixel, nodes.back().point) > kSamePoint) nodes.push_back({pixel});
  }
  const float toRadius = PixelsPerUnit() / 2;
  if (nodes.empty() || !(std::max(style.width, style.endWidth.value_or(0)) * toRadius > 0)) return;

  if (style.closed && nodes.size() > 1 &&
      glm::distance(nodes.front().point, nodes.back().point) <= kSamePoint) {
    nodes.pop_back();
  }
  // A loop starts and ends halfway along its last segment, where the ribbon can meet itself squarely.
  const bool closed = style.closed && nodes.size() > 2;
  if (closed) {
    const Node seam{(nodes.front().point + nodes.back().point) / 2.0f};
    nodes.insert(nodes.begin(), seam);
    nodes.push_back(seam);
  }

  const size_t last = nodes.size() - 1;
  const auto segment = [&nodes](size_t i) { return nodes[i + 1].point - nodes[i].point; };
  float length = 0;
  for (size_t i = 0; i < last; ++i) length += glm::length(segment(i));
  float travelled = 0;
  for (size_t i = 0; i <= last; ++i) {
    const float t = last > 0 ? travelled / length : 0;
    nodes[i].radius = std::max(Lerp(style.width, style.endWidth.value_or(style.width), t), 0.0f) * toRadius;
    nodes[i].color = style.color(t) * Color::White(_alpha);
    if (i < last) travelled += glm::length(segment(i));
  }

  Ribbon ribbon(_list, style.blend, _clip);
  const Vec2 first = last > 0 ? glm::normalize(segment(0)) : Vec2(1, 0);
  closed ? ribbon.Straight(nodes[0], first) : ribbon.Begin(nodes[0], first);
  for (size_t i = 1; i < last; ++i) {
    // A segment between two turns gives each of them half its length.
    const float before = glm::length(segment(i - 1)) / (i == 1 ? 1.0f : 2.0f);
    const float after = glm::length(segment(i)) / (i + 1 == last ? 1.0f : 2.0f);
    ribbon.Turn(nodes[i], glm::normalize(segment(i - 1)), glm::normalize(segment(i)),
                std::min(before, after));
  }
  const Vec2 final = last > 0 ? glm::normalize(segment(last - 1)) : first;
  closed ? ribbon.Straight(nodes[last], final) : ribbon.End(nodes[last], final);
}

}  // namespace qm
