/*
 * Builds one scene that the drawing and input tests share. BuildGallery makes a canvas with a
 * column, and the helpers fill it with rows of cells from top to bottom, leaving the positions to
 * the layouts. The tests find objects by name, such as "Slider", "Dropdown", "Field" and "Title",
 * and rely on values set here, so a change to a name, range or limit reaches them too. One more
 * sprite stands outside the canvas and shows up only through a capture.
 */
#include "gallery_scene.h"

#include "engine/engine.h"

namespace qm {
namespace {

constexpr Color kCoral = Color::Rgb(0xff6b6b);
constexpr Color kAmber = Color::Rgb(0xffb938);
constexpr Color kTeal = Color::Rgb(0x2fd6c3);
constexpr Color kChrome = Color::Rgb(0x5a4bc4);
constexpr Color kWell = Color::Rgb(0x120d1a);

// The front is 88 high over a back of 100, which leaves a darker lip of 12 along the bottom.
Picture Tile() {
  return Picture::FromSvg(
      R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" rx="24" fill="#c98a1c"/>
    <rect width="100" height="88" rx="24" fill="#ffb938"/><circle cx="50" cy="44" r="20" fill="#e0457b"/></svg>)");
}

// The position is zero because the column's layout places the row. Its cells and the gaps of 24
// should fit into 1000: those of the Lines row take 900 + 3 * 24 = 972.
Object& Row(Object& column, const std::string& name, float height) {
  Object& row = column.Child(name, Place::Center({0, 0}, {1000, height}));
  row.Add<HorizontalLayout>(LayoutStyle{.spacing = 24});
  return row;
}

// Takes its height from the row, which therefore needs its own size before it gets cells.
Object& Cell(Object& row, const std::string& name, float width) {
  return row.Child(name, Place::Center({0, 0}, {width, row.Size().y}));
}

void AddPictures(Object& row) {
  Cell(row, "Plain", 120).Add<Image>(Tile());
  Cell(row, "Grey", 120).Add<Image>(Tile()).grey = true;
  Cell(row, "Shine", 120).Add<Image>(Tile()).SetShine({.width = 0.4f, .rotation = 30});
  auto& radial = Cell(row, "Radial", 120).Add<Image>(Tile());
  radial.fillMode = FillMode::Radial;
  radial.fillAmount = 0.65f;
  Cell(row, "Turned", 120).Add<Image>(Tile()).SetRotation(20);
  Object& holed = Cell(row, "Holed", 120);
  holed.Add<Image>(Tile());
  // Spans 3 to 47 on both axes from the centre of a picture that reaches to 60, so the hole stays
  // within it, off centre.
  holed.Child("Hole", Place::Center({25, 25}, {44, 44})).Add<SpriteMask>();
  Cell(row, "Rectangle", 80).Add<Image>(kTeal).SetRotation(-12);
}

void AddTexts(Object& column) {
  // Defined ahead of the Scripts text, whose sprite tag refers to it by this name.
  Text::DefineSprite("tile", Tile());
  Cell(Row(column, "Title", 110), "Text", 1000)
      .Add<Text>("Quillmarsh", TextStyle{.size = 100, .shadow = kWell});
  Cell(Row(column, "Scripts", 60), "Text", 1000)
      .Add<Text>("Nguyễn 日本語 请选择关卡 <color=#ffb938>gold</color> <sprite=\"tile\" index=0> 15");
  Object& row = Row(column, "Paragraphs", 170);
  // The text gets a child of its own, so that the inset of 14 applies to it and not to the backing
  // image.
  const auto box = [&row](const std::string& text, const TextStyle& style) {
    Object& cell = Cell(row, "Box", 310);
    cell.Add<Image>(Picture::RoundedRect(20), kWell);
    cell.Child("Text", Place::Fill(14)).Add<Text>(text, style);
  };
  box("Medium type wraps at the edge of its box, jauntily.",
      {.size = 34, .font = Font::Medium, .align = Align::Left, .wrap = true});
  // Far too large at 90 for a cell of 310; shrinking is what a style does unless it sets `fit` to
  // false.
  box("Shrinks to fit", {.size = 90});
  box("Outline", {.size = 64, .outline = kCoral, .outlineWidth = 0.08f});
}

void AddLines(Object& row) {
  const std::vector<Vec2> zigzag{{-120, -60}, {-60, 60}, {0, -60}, {0, 40}, {110, 40}};
  // Wide and half transparent, so a joint that was blended twice would stand out.
  Cell(row, "Translucent", 300).Add<Polyline>(30, kTeal.WithAlpha(0.5f), zigzag);
  // Six points make six sides, as `closed` joins the last point to the first.
  Cell(row, "Closed", 200)
      .Add<Polyline>(10, kAmber,
                     std::vector<Vec2>{{-70, -70}, {70, -70}, {70, 0}, {0, 0}, {0, 70}, {-70, 70}})
      .closed = true;
  auto& trail = Cell(row, "Tapered", 240).Add<Polyline>(2);
  // 31 points from x = -110 to 109, over a little more than one wave: 30 * 0.25 = 7.5 radians. The
  // width then grows along them from 2 to 30.
  for (int i = 0; i <= 30; ++i) trail.points.Edit().emplace_back(-110 + 7.3f * i, 50 * std::sin(i * 0.25f));
  trail.endWidth = 30;
  trail.gradient = {{0, kChrome}, {1, kCoral}};
  // At 60 a second, some 42 have been emitted by the 0.7 seconds at which the drawing test
  // compares its runs.
  Cell(row, "Particles", 160)
      .Add<Particles>(ParticleStyle{.pictures = {Picture::Disc(), Picture::Glow()},
                                    .colors = {kAmber, kCoral},
                                    .rate = 60,
                                    .size = {14, 34},
                                    .speed = {40, 90}});
}

void AddControls(Object& column) {
  Object& first = Row(column, "Controls", 110);
  Object& button = Cell(first, "Button", 300);
  // The slices keep the corners unstretched at a width of 300. The border of 36 equals the corner
  // radius of 24 plus the lip of 12.
  button.Add<Image>(Tile().Sliced({30, 24, 30, 36}));
  button.Add<Text>("Button", TextStyle{.color = kWell});
  button.Add<Button>();

  // Made without Cell because the track is only 40 high, not the row's 110.
  Object& track = first.Child("Slider", Place::Center({0, 0}, {320, 40}));
  track.Add<Image>(Picture::RoundedRect(20), kWell);
  // A second image on the same object, added after the well so that it is drawn over it.
  auto& fill = track.Add<Image>(Picture::RoundedRect(20), kTeal);
  auto& handle = track.Child("Handle", Place::Center({0, 0}, {70, 70})).Add<Image>(Picture::Disc());
  // With whole numbers up to 10, a pointer at 0.22 of the track gives 2, which the slider test
  // expects.
  track.Add<Slider>(Slider::Parts{.handle = handle.Obj(), .fill = fill, .max = 10, .wholeNumbers = true})
      .SetValue(6);

  Object& choice = Cell(first, "Dropdown", 300);
  choice.Add<Image>(Picture::RoundedRect(24), kChrome);
  choice.Add<Dropdown>(choice.Add<Text>(), std::vector<std::string>{"Easy", "Medium", "Hard"},
                       Picture::RoundedRect(24), kChrome);

  Object& field = Cell(Row(column, "Fields", 110), "Field", 960);
  field.Add<Image>(Picture::RoundedRect(24), kWell);
  field.Add<TextField>(TextFieldStyle{.placeholder = "Your name", .maxLength = 8});
}

void AddLists(Object& row) {
  Object& list = Cell(row, "List", 460);
  list.Add<Image>(kWell);
  // Four rows of 110 fill the height of 440, so the list needs only a few row objects for its 1000
  // entries. buildRow makes such an object and showRow labels it for an index; showRow uses the
  // Text it finds without a check, so buildRow must always add one.
  list.Add<VirtualList>().Reload(
      {.count = 1000,
       .rowHeight = 110,
       .buildRow =
           [](Object& fresh) {
             fresh.Child("Back", Place::Fill(8)).Add<Image>(Picture::RoundedRect(20), kChrome);
             fresh.Child("Label", Place::Fill()).Add<Text>();
             fresh.Add<Button>();
           },
       .showRow = [](Object& shown,
                     int index) { shown.GetInChildren<Text>()->SetText(fmt::format("Row {}", index)); }});

  Object& grid = Cell(row, "Grid", 460);
  // Three tiles fit across, 3 * 130 + 2 * 20 = 430 of 460, while a fourth would need 580.
  grid.Add<GridLayout>(Vec2(130), 0, LayoutStyle{.spacing = 20});
  grid.SetGroupAlpha(0.6f);
  for (int i = 0; i < 8; ++i) grid.Child("Tile").Add<Image>(Tile());
}

}  // namespace

void BuildGallery() {
  Object& canvas = Canvas::Create("Canvas");
  canvas.Add<Image>(Color::Rgb(0x33287d)).bottomColor = Color::Rgb(0x181641);
  Object& column = canvas.Child("Column", Place::Fill());
  column.Add<SafeArea>();
  // Nine rows come to 1500 in height and their eight gaps of 34 to 272, so the column needs 1772.
  column.Add<VerticalLayout>(LayoutStyle{.spacing = 34});

  AddTexts(column);
  AddPictures(Row(column, "Pictures", 120));
  Object& lines = Row(column, "Lines", 180);
  AddLines(lines);
  AddControls(column);
  AddLists(Row(column, "Lists", 440));

  // A sprite far outside the view, seen only through a captured picture.
  Stage::Root("Far sprite", Place::Center({100, 0}, {1, 1})).Add<Image>(Tile()).SetRotation(45);
  auto& capture = Cell(Row(column, "Capture", 200), "Picture", 400).Add<Image>();
  // Put off until after the scene is built, so that the far sprite is there to capture. Four units
  // by two on 400 by 200 pixels is 100 to the unit, undistorted, and the turned square's diagonal
  // of 1.41 fits the height.
  capture.After(0, [&capture] {
    capture.SetPicture(CaptureWorld(Rect::Around({100, 0}, {4, 2}), {400, 200}, kTeal));
  });
}

}  // namespace qm
