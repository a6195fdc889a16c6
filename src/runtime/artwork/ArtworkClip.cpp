/*
 * Turns the parsed pieces of an SvgSymbol into display objects and hands them to MovieClip as one
 * child list per frame. The constructor does all the building: pieces with text become text
 * fields, the others ArtworkSprites that draw from the shared symbol. Afterwards find() walks
 * slash-separated names through the children, and child() and hasChild() differ only in how they
 * report a miss.
 */
#include "runtime/artwork/ArtworkClip.h"

#include <functional>
#include <map>

#include "runtime/artwork/ArtworkSprite.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextField.h"

namespace runtime::artwork {

namespace {

std::shared_ptr<display::DisplayObject> makeText(const SvgSymbol::Piece& piece, const geom::Matrix& placement) {
  const SvgSymbol::TextSpec& t = *piece.text;
  auto field = std::make_shared<text::TextField>();
  field->setName(piece.name);
  text::TextFormat f;
  f.font = t.font;
  f.size = t.size;
  f.color = t.color;
  f.bold = t.bold;
  f.letterSpacing = t.letterSpacing;
  f.kerning = true;
  f.align = t.anchor == "middle" ? text::TextAlign::Center : t.anchor == "end" ? text::TextAlign::Right : text::TextAlign::Left;
  field->setDefaultTextFormat(f);
  field->setEmbedFonts(text::FontRegistry::instance().isRegistered(t.font));
  field->setSelectable(false);
  field->setMultiline(t.text.find('\n') != std::string::npos);
  field->setAutoSize(text::TextField::AutoSize::Left);
  // The width read below depends on format, embedding, auto-size and text, so they are all set
  // first.
  field->setText(t.text);
  // Put the first baseline where the SVG text has it, the anchor deciding the horizontal end.
  const double w = field->fieldWidth();
  // With an anchor of "middle", x 100 and a width of 40 put the left edge at 80.
  double x = t.x - text::TextField::kGutter;
  if (t.anchor == "middle") x = t.x - w / 2;
  if (t.anchor == "end") x = t.x - w + text::TextField::kGutter;
  // The baseline of a field's first line lies a gutter plus the ascent below its top.
  text::TextLayout probe;
  probe.update(t.text.empty() ? " " : t.text, f, field->embedFonts(), false, 0, 0);
  const double y = t.y - text::TextField::kGutter - probe.baseline();
  geom::Matrix m(1, 0, 0, 1, x, y);
  // The offset applies first, in the text's own space, then the placement carries it into the
  // parent.
  m.concat(placement);
  field->setTransformationMatrix(m);
  return field;
}

}  // namespace

ArtworkClip::ArtworkClip(std::shared_ptr<SvgSymbol> symbol) : symbol_(std::move(symbol)) {
  const auto& pieces = symbol_->pieces();
  std::map<int, std::shared_ptr<display::DisplayObject>> made;
  // A named piece with its named children below it, made once.
  std::function<std::shared_ptr<display::DisplayObject>(int, const geom::Matrix&, bool)> make =
      [&](int index, const geom::Matrix& placement, bool withChildren) -> std::shared_ptr<display::DisplayObject> {
    // Keyed by piece index, so a piece outside the frames is one object in every frame's list.
    // Placement and withChildren count only on the first call for an index.
    if (auto it = made.find(index); it != made.end()) return it->second;
    const SvgSymbol::Piece& p = pieces[static_cast<std::size_t>(index)];
    std::shared_ptr<display::DisplayObject> object;
    if (p.text) {
      object = makeText(p, placement);
    } else {
      auto sprite = std::make_shared<ArtworkSprite>(symbol_, index);
      sprite->setTransformationMatrix(placement);
      if (withChildren) {
        // Nested children take their own matrix, since the parent sprite already applies its
        // placement.
        for (int c : p.children) sprite->addChild(make(c, pieces[static_cast<std::size_t>(c)].matrix, true));
      }
      object = sprite;
    }
    made[index] = object;
    return object;
  };
  for (std::size_t k = 0; k < symbol_->frames().size(); ++k) {
    std::vector<std::shared_ptr<display::DisplayObject>> children;
    for (int index : symbol_->topLevel()) {
      const SvgSymbol::Piece& p = pieces[static_cast<std::size_t>(index)];
      if (p.frame == -1) {
        children.push_back(make(index, p.toDocument, true));
      } else if (p.frame == static_cast<int>(k)) {
        // A frame's own drawing, then its named children straight in the clip.
        if (p.handle && !p.bounds.isEmpty()) children.push_back(make(index, p.toDocument, false));
        // These children skip the frame's sprite, so they need the full matrix up to the document.
        for (int c : p.children) children.push_back(make(c, pieces[static_cast<std::size_t>(c)].toDocument, true));
      }
    }
    addFrame(std::move(children), symbol_->frames()[k].label);
  }
  gotoAndStop(1);
}

// "a/b" looks up "a" in this clip, then "b" in what was found. A part that is no container leaves
// at null, which fails only if another part follows. An empty path finds nothing.
std::shared_ptr<display::DisplayObject> ArtworkClip::find(std::string_view path) const {
  const display::DisplayObjectContainer* at = this;
  std::shared_ptr<display::DisplayObject> found;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!at) return nullptr;
    found = at->getChildByName(part);
    if (!found) return nullptr;
    at = dynamic_cast<const display::DisplayObjectContainer*>(found.get());
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return found;
}

std::shared_ptr<display::DisplayObject> ArtworkClip::child(std::string_view path) const {
  auto c = find(path);
  if (!c) throw std::logic_error("Artwork symbol \"" + symbolName() + "\" has no child \"" + std::string(path) + "\"");
  return c;
}

bool ArtworkClip::hasChild(std::string_view path) const { return find(path) != nullptr; }

}  // namespace runtime::artwork
