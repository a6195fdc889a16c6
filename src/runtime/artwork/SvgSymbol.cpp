/*
 * Parses an SVG file into a tree of pieces and renders single pieces to bitmaps on demand. load()
 * settles the size and view box first, then SvgSymbolReader splits the document into the static
 * drawing, the frames and the named children. Each piece that draws gets its own librsvg handle
 * over a copy of the document, from which the children that became pieces are removed. Pieces
 * refer to each other by index. render() later draws a piece in its own coordinates and keeps the
 * latest bitmaps per piece.
 */
#include "runtime/artwork/SvgSymbol.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "runtime/artwork/SvgTransform.h"

namespace runtime::artwork {

namespace {

// An id on one of these, such as a gradient's, is a target for references and not a child name, so
// isNamed() passes it over.
const std::set<std::string> kNotContent = {"defs", "style", "title", "desc", "metadata", "sodipodi:namedview",
                                           "script", "linearGradient", "radialGradient", "clipPath", "mask",
                                           "pattern", "filter", "symbol", "marker"};

bool isContent(const pugi::xml_node& n) {
  return n.type() == pugi::node_element && kNotContent.count(n.name()) == 0;
}

// The attribute only has to be present; an empty value makes a frame with an empty label.
bool isFrame(const pugi::xml_node& n) {
  return n.type() == pugi::node_element && std::strcmp(n.name(), "g") == 0 && n.attribute("data-frame");
}

bool isNamed(const pugi::xml_node& n) { return isContent(n) && !isFrame(n) && n.attribute("id") && *n.attribute("id").value(); }

// Where the same id stands on several elements (one child on several frames), the elements
// get unique ids and keep the name here.
constexpr const char* kNameAttribute = "data-vesk-name";

std::string nameOf(const pugi::xml_node& n) {
  if (auto a = n.attribute(kNameAttribute)) return a.value();
  return n.attribute("id").value();
}

// Layers are rendered by id and findById() takes the first match, so an id must stand for one
// element. The first holder keeps it: three elements "btn" become "btn", "btn__1" and "btn__2".
// The serial runs on across names, so a second "icon" after them becomes "icon__3".
void makeIdsUnique(pugi::xml_node root) {
  std::set<std::string> seen;
  int serial = 0;
  for (pugi::xml_node n = root; n; ) {
    if (n.type() == pugi::node_element && n.attribute("id") && *n.attribute("id").value()) {
      const std::string id = n.attribute("id").value();
      if (!seen.insert(id).second) {
        n.append_attribute(kNameAttribute).set_value(id.c_str());
        std::string unique;
        do unique = id + "__" + std::to_string(++serial);
        while (!seen.insert(unique).second);
        n.attribute("id").set_value(unique.c_str());
      }
    }
    // Depth-first walk.
    if (n.first_child()) {
      n = n.first_child();
    } else {
      while (n && !n.next_sibling() && n != root) n = n.parent();
      // The climb found no further sibling below the root, so the walk is done.
      if (!n || n == root) break;
      n = n.next_sibling();
    }
  }
}

// Reads the leading number and ignores what follows, so "12px" gives 12; text that does not start
// with a number gives the fallback.
double number(const char* text, double fallback = 0) {
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  return end == text ? fallback : v;
}

// A presentation property from the element's style attribute, else from its attribute.
std::string property(const pugi::xml_node& n, const char* name) {
  const std::string style = n.attribute("style").value();
  std::size_t pos = 0;
  while (pos < style.size()) {
    std::size_t end = style.find(';', pos);
    if (end == std::string::npos) end = style.size();
    const std::string decl = style.substr(pos, end - pos);
    const std::size_t colon = decl.find(':');
    if (colon != std::string::npos) {
      // A blank string comes out empty: the first erase removes everything, and in the second npos
      // + 1 wraps to 0.
      auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \t\n"));
        s.erase(s.find_last_not_of(" \t\n") + 1);
        return s;
      };
      if (trim(decl.substr(0, colon)) == name) return trim(decl.substr(colon + 1));
    }
    pos = end + 1;
  }
  return n.attribute(name).value();
}

std::uint32_t colour(const std::string& v, std::uint32_t fallback) {
  if (v.size() == 7 && v[0] == '#') return static_cast<std::uint32_t>(std::strtoul(v.c_str() + 1, nullptr, 16));
  // Each short digit is doubled by multiplying by 17: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and
  // 0, which is 0xFF8800.
  if (v.size() == 4 && v[0] == '#') {
    const auto c = static_cast<std::uint32_t>(std::strtoul(v.c_str() + 1, nullptr, 16));
    const std::uint32_t r = (c >> 8) & 0xF, g = (c >> 4) & 0xF, b = c & 0xF;
    return (r * 17 << 16) | (g * 17 << 8) | (b * 17);
  }
  if (v == "white") return 0xFFFFFF;
  if (v == "black") return 0;
  if (v == "red") return 0xFF0000;
  return fallback;
}

pugi::xml_node findById(pugi::xml_node root, const std::string& id) {
  return root.find_node([&](const pugi::xml_node& n) { return id == n.attribute("id").value(); });
}

std::string serialize(const pugi::xml_document& doc) {
  std::ostringstream out;
  // Raw format adds no indentation, which could otherwise turn up as blanks inside text.
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

// The caller owns the returned reference; stored in a piece, it is released by ~SvgSymbol(). The
// message is copied before the error is freed.
RsvgHandle* makeHandle(const std::string& xml, const std::string& what) {
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
  if (!h) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::invalid_argument("SvgSymbol: cannot render " + what + ": " + why);
  }
  return h;
}

}  // namespace

// Reads the document into pieces; kept apart from SvgSymbol so pugixml stays out of its header.
class SvgSymbolReader {
 public:
  SvgSymbolReader(SvgSymbol& s, pugi::xml_document& doc) : s_(s), doc_(doc) {}

  // Ids are settled before anything is copied, because the copies are searched and rendered by id.
  // The static drawing is added first and so lies at the bottom; frames and named children follow
  // in document order.
  void read() {
    pugi::xml_node root = doc_.document_element();
    makeIdsUnique(root);
    // Frames need ids to be rendered as layers.
    int generated = 0;
    for (pugi::xml_node c : root.children()) {
      if (isFrame(c) && !*c.attribute("id").value()) {
        if (!c.attribute("id")) c.append_attribute("id");
        c.attribute("id").set_value(("__frame" + std::to_string(generated++)).c_str());
      }
    }
    // The drawing outside frames and named children, shown on every frame.
    bool hasStatic = false;
    for (pugi::xml_node c : root.children())
      if (isContent(c) && !isFrame(c) && !isNamed(c)) hasStatic = true;
    if (hasStatic) {
      // The removals happen in a copy, since the frames and named children in doc_ are still to be
      // read.
      pugi::xml_document copy;
      copy.reset(doc_);
      pugi::xml_node r = copy.document_element();
      for (pugi::xml_node c = r.first_child(); c;) {
        // Taken before the removal, after which c can no longer lead to its sibling.
        pugi::xml_node next = c.next_sibling();
        if (isFrame(c) || isNamed(c)) r.remove_child(c);
        c = next;
      }
      // With no id the whole copy is rendered, and the identity matrix makes the piece's space the
      // document's.
      const int index = addPiece("", -1, -1, geom::Matrix(), "", serialize(copy));
      s_.topLevel_.push_back(index);
    }
    int frameIndex = 0;
    for (pugi::xml_node c : root.children()) {
      if (isFrame(c)) {
        SvgSymbol::Frame f;
        f.label = c.attribute("data-frame").value();
        // The piece stays unnamed; the frame's label lives in Frame.
        f.piece = addContainer(c, -1, frameIndex, SvgTransform::parse(c.attribute("transform").value()), "");
        s_.frames_.push_back(f);
        s_.topLevel_.push_back(f.piece);
        ++frameIndex;
      } else if (isNamed(c)) {
        s_.topLevel_.push_back(addNamed(c, -1, -1));
      }
    }
    // A symbol without frame groups still has one frame, so a clip has a frame 1 to stop on.
    if (s_.frames_.empty()) s_.frames_.push_back({});
  }

 private:
  int addPiece(const std::string& name, int parent, int frame, const geom::Matrix& matrix, const std::string& id,
               const std::string& xml) {
    SvgSymbol::Piece p;
    p.name = name;
    p.parent = parent;
    p.frame = frame;
    p.matrix = matrix;
    p.toDocument = matrix;
    if (parent >= 0) p.toDocument.concat(s_.pieces_[parent].toDocument);
    if (!xml.empty()) {
      p.handle = makeHandle(xml, s_.name_ + (id.empty() ? "" : " #" + id));
      p.layer = id.empty() ? "" : "#" + id;
      RsvgRectangle viewport{s_.viewBox_.x, s_.viewBox_.y, s_.viewBox_.width, s_.viewBox_.height};
      RsvgRectangle ink{}, logical{};
      GError* error = nullptr;
      // The viewport equals the view box, so the ink rectangle comes back in document units.
      if (rsvg_handle_get_geometry_for_layer(p.handle, p.layer.empty() ? nullptr : p.layer.c_str(), &viewport, &ink,
                                             &logical, &error)) {
        // Bounds are kept in the piece's own space: ink at (110, 55) sized 30 by 20, under a move
        // by (110, 55), becomes (0, 0, 30, 20). Without ink, or when the query fails, they stay as
        // the piece was made.
        if (ink.width > 0 && ink.height > 0)
          p.bounds = p.toDocument.inverted().transformRect({ink.x, ink.y, ink.width, ink.height});
      } else if (error) {
        g_error_free(error);
      }
    }
    const int index = static_cast<int>(s_.pieces_.size());
    s_.pieces_.push_back(std::move(p));
    // The link goes by index because push_back may move the pieces in memory.
    if (parent >= 0) s_.pieces_[parent].children.push_back(index);
    return index;
  }

  // A frame or a named group: its own drawing without its named children, then those.
  int addContainer(const pugi::xml_node& node, int parent, int frame, const geom::Matrix& placement,
                   const std::string& name) {
    const std::string id = node.attribute("id").value();
    // The whole document is copied, so the layer keeps the definitions, styles and parent
    // transforms it depends on.
    pugi::xml_document copy;
    copy.reset(doc_);
    pugi::xml_node mine = findById(copy.document_element(), id);
    bool drawsSomething = false;
    for (pugi::xml_node c = mine.first_child(); c;) {
      pugi::xml_node next = c.next_sibling();
      // Only direct children are split off; a named element inside an unnamed group stays part of
      // the drawing.
      if (isNamed(c)) {
        mine.remove_child(c);
      } else if (isContent(c) || c.type() == pugi::node_pcdata) {
        drawsSomething = true;
      }
      c = next;
    }
    // An element other than a group, such as a path, is a drawing in itself even with no children.
    // A group holding nothing but named children gets no drawing.
    const bool leaf = std::strcmp(node.name(), "g") != 0;
    const int index = addPiece(name, parent, frame, placement, id, (drawsSomething || leaf) ? serialize(copy) : "");
    if (!leaf) {
      // Walks the original node, as the copy has lost its named children.
      for (pugi::xml_node c : node.children())
        if (isNamed(c)) addNamed(c, index, frame);
    }
    return index;
  }

  int addNamed(const pugi::xml_node& node, int parent, int frame) {
    // This is the name clients look up; addContainer() reads the unique id from the node itself.
    const std::string id = nameOf(node);
    const geom::Matrix placement = SvgTransform::parse(node.attribute("transform").value());
    if (std::strcmp(node.name(), "text") == 0) {
      SvgSymbol::TextSpec t;
      pugi::xml_node first = node.child("tspan");
      for (pugi::xml_node d = node.first_child(); d; d = d.next_sibling()) {
        if (d.type() == pugi::node_pcdata) t.text += d.value();
        else if (std::strcmp(d.name(), "tspan") == 0) {
          // Each tspan after the first starts a new line: "A" and "B" in two tspans give "A\nB".
          // Text ahead of the first tspan runs on into it.
          if (!t.text.empty() && d != first) t.text += "\n";
          t.text += d.child_value();
        }
      }
      auto prop = [&](const char* n) {
        std::string v = property(node, n);
        // A property missing on the text element is taken from its first tspan, as are x and y
        // below.
        if (v.empty() && first) v = property(first, n);
        return v;
      };
      t.x = number(node.attribute("x").value(), first ? number(first.attribute("x").value()) : 0);
      t.y = number(node.attribute("y").value(), first ? number(first.attribute("y").value()) : 0);
      std::string font = prop("font-family");
      // Only the first family is kept, without quotes: "'Body Font', sans-serif" gives Body Font.
      if (const auto comma = font.find(','); comma != std::string::npos) font.resize(comma);
      font.erase(std::remove_if(font.begin(), font.end(), [](char c) { return c == '\'' || c == '"'; }), font.end());
      t.font = font;
      t.size = number(prop("font-size").c_str(), 12);
      t.color = colour(prop("fill"), 0);
      const std::string weight = prop("font-weight");
      // "700" is bold by its number; "normal" reads as 0 and is not.
      t.bold = weight == "bold" || number(weight.c_str()) >= 600;
      t.letterSpacing = number(prop("letter-spacing").c_str(), 0);
      const std::string anchor = prop("text-anchor");
      if (!anchor.empty()) t.anchor = anchor;
      // Without xml librsvg never draws this piece; the text stays data for a text field.
      const int index = addPiece(id, parent, frame, placement, "", "");
      s_.pieces_[index].text = t;
      return index;
    }
    return addContainer(node, parent, frame, placement, id);
  }


  SvgSymbol& s_;
  pugi::xml_document& doc_;
};

// Throws std::invalid_argument if the file cannot be parsed, its root is not svg, or neither the
// view box nor width and height give a size.
std::shared_ptr<SvgSymbol> SvgSymbol::load(const std::string& name, const std::filesystem::path& file) {
  pugi::xml_document doc;
  const pugi::xml_parse_result ok = doc.load_file(file.c_str());
  if (!ok) {
    throw std::invalid_argument("Artwork symbol \"" + name + "\": cannot read " + file.string() + " (" +
                                ok.description() + ")");
  }
  pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "svg") != 0)
    throw std::invalid_argument("Artwork symbol \"" + name + "\": " + file.string() + " is not an SVG document");
  std::shared_ptr<SvgSymbol> s(new SvgSymbol());
  s->name_ = name;
  s->width_ = number(root.attribute("width").value());
  s->height_ = number(root.attribute("height").value());
  double x = 0, y = 0, w = 0, h = 0;
  std::string vbText = root.attribute("viewBox").value();
  // The numbers may be split by commas or blanks. All four must parse and the size be positive, or
  // width and height take over.
  std::replace(vbText.begin(), vbText.end(), ',', ' ');
  std::istringstream parts(vbText);
  if (parts >> x >> y >> w >> h && w > 0 && h > 0) {
    s->viewBox_ = {x, y, w, h};
  } else {
    s->viewBox_ = {0, 0, s->width_, s->height_};
  }
  // The other way round, a view box of "0 0 200 100" supplies a missing width of 200 and height of
  // 100.
  if (s->width_ <= 0) s->width_ = s->viewBox_.width;
  if (s->height_ <= 0) s->height_ = s->viewBox_.height;
  if (s->viewBox_.width <= 0 || s->viewBox_.height <= 0)
    throw std::invalid_argument("Artwork symbol \"" + name + "\": " + file.string() + " has no size");
  // Comes last because measuring the pieces needs the final view box.
  SvgSymbolReader(*s, doc).read();
  return s;
}

SvgSymbol::~SvgSymbol() {
  for (auto& p : pieces_)
    if (p.handle) g_object_unref(p.handle);
}

// Gives a bitmap of the piece in its own space, where origin is the place of the top left pixel
// and scale the pixels per unit. An empty result means there is nothing to draw or drawing failed.
SvgSymbol::Rendered SvgSymbol::render(int index, double scale) const {
  if (index < 0 || index >= static_cast<int>(pieces_.size()))
    throw std::out_of_range("SvgSymbol::render: no piece " + std::to_string(index) + " in \"" + name_ + "\"");
  const Piece& p = pieces_[index];
  // Written as a negation so that a NaN scale is turned away too.
  if (!p.handle || p.bounds.isEmpty() || !(scale > 0)) return {};
  // Keep bitmaps within a sane size whatever the zoom.
  const double maxSide = 8192;
  // A piece 20000 units wide is held to 8192 / 20000 = 0.4096. The floor of 1.0 avoids dividing by
  // a tiny side.
  scale = std::min({scale, maxSide / std::max(1.0, p.bounds.width), maxSide / std::max(1.0, p.bounds.height)});
  auto& cached = cache_[index];
  for (const Rendered& r : cached)
    if (std::abs(r.scale - scale) <= scale * 1e-3) return r;
  const double pad = 1;  // a pixel of room for antialiased edges
  // At scale 2 a width of 100 takes 202 pixels, and bounds starting at x 10 put the origin at 9.5,
  // one pixel further out.
  const int w = static_cast<int>(std::ceil(p.bounds.width * scale + 2 * pad));
  const int h = static_cast<int>(std::ceil(p.bounds.height * scale + 2 * pad));
  Rendered r;
  r.scale = scale;
  r.origin = {p.bounds.x - pad / scale, p.bounds.y - pad / scale};
  r.bitmap = std::make_shared<bitmap::BitmapData>(w, h, true, 0);
  cairo_t* cr = cairo_create(r.bitmap->surface());
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -r.origin.x, -r.origin.y);
  const geom::Matrix inv = p.toDocument.inverted();
  cairo_matrix_t m;
  cairo_matrix_init(&m, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
  cairo_transform(cr, &m);
  RsvgRectangle viewport{viewBox_.x, viewBox_.y, viewBox_.width, viewBox_.height};
  GError* error = nullptr;
  const bool ok = p.layer.empty() ? rsvg_handle_render_document(p.handle, cr, &viewport, &error)
                                  : rsvg_handle_render_layer(p.handle, cr, p.layer.c_str(), &viewport, &error);
  cairo_destroy(cr);
  if (error) g_error_free(error);
  // A failed drawing is not cached, so the next call tries again.
  if (!ok) return {};
  r.bitmap->markDirty();
  cached.push_back(r);
  // Keeps the two bitmaps made last and drops the oldest made, however recently it was used. The
  // shared pointer keeps a dropped bitmap alive for callers still holding it.
  if (cached.size() > 2) cached.erase(cached.begin());
  return r;
}

}  // namespace runtime::artwork
