/*
 * Turns the text of an input script into a flat list of actions, each stamped with the frame on
 * which a host feeds it to the app. `load` reads a file and passes its text and folder to `parse`,
 * which walks the lines with one running frame counter: a command appends its actions at that
 * counter, then moves it past the frames it used. Actions are therefore stored in ascending frame
 * order, which the headless host relies on, since it steps through them with an index that only
 * moves forward. The first malformed line throws a `ScriptError` with its line number, so no
 * partial script is returned.
 */
#include "runtime/host/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace runtime::host {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

double number(const std::string& s, int line, const char* what) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    // `stod` stops at the first character it can't use, so the length check turns down "12px"; the
    // finite check turns down "inf" and "nan", which `stod` accepts.
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError(line, std::string(what) + " must be a number, not '" + s + "'");
}

// The test is on the value, not the spelling: "3.0" and "1e2" pass as 3 and 100, while "2.5" and
// "-1" throw.
int whole(const std::string& s, int line, const char* what) {
  double v = number(s, line, what);
  if (v < 0 || v != std::floor(v)) throw ScriptError(line, std::string(what) + " must be a whole number");
  return static_cast<int>(v);
}

// The rest of a line after its command word, spaces around it dropped.
std::string restAfter(const std::string& text, const std::string& cmd) {
  // The first match is the command itself, because callers pass the line's first word as `cmd`.
  auto start = text.find(cmd) + cmd.size();
  auto first = text.find_first_not_of(" \t", start);
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last + 1 - first);
}

// A page line's text up to its comment: a '#' inside a JSON string is part of the message.
std::string jsonUpToComment(const std::string& line) {
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inString) {
      // Skips the escaped character, so the quote in `\"` doesn't end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '#') {
      return line.substr(0, i);
    }
  }
  // No comment was found. A string left open also ends up here, and the JSON parse in `parse` then
  // rejects it.
  return line;
}

}  // namespace

InputScript InputScript::parse(const std::string& source, const std::string& folder) {
  InputScript script;
  int frame = 0;
  int lineNo = 0;
  std::map<int, std::pair<double, double>> down;  // finger id -> last position
  std::istringstream in(source);
  // Takes the frame as an argument because one gesture places samples on frames ahead of the
  // running counter.
  auto pointer = [&](int at, int id, PointerInput::Phase phase, double x, double y) {
    Action a;
    a.frame = at;
    a.line = lineNo;
    a.kind = Action::Kind::Pointer;
    a.pointer = PointerInput{id, phase, x, y, true};
    script.actions_.push_back(a);
  };
  // `n` counts the command word too, so `wait FRAMES` is 2.
  auto expect = [&](const std::vector<std::string>& w, std::size_t n, const char* form) {
    if (w.size() != n) throw ScriptError(lineNo, std::string("expected: ") + form);
  };
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    auto hash = line.find('#');
    // Without a '#', `hash` is `npos` and the whole line is kept. Typed text and file names
    // therefore can't contain '#'.
    std::string body = line.substr(0, hash);
    auto w = words(body);
    if (w.empty()) continue;
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      expect(w, 2, "wait FRAMES");
      frame += whole(w[1], lineNo, "FRAMES");
    } else if (cmd == "tap") {
      expect(w, 3, "tap X Y");
      double x = number(w[1], lineNo, "X"), y = number(w[2], lineNo, "Y");
      // Down and up fall on separate frames so that a tick runs between them: a tap at frame 10
      // begins at 10, ends at 11, and the next command starts at 12.
      pointer(frame, 0, PointerInput::Phase::Began, x, y);
      pointer(frame + 1, 0, PointerInput::Phase::Ended, x, y);
      frame += 2;
    } else if (cmd == "press" || cmd == "move") {
      expect(w, 4, cmd == "press" ? "press ID X Y" : "move ID X Y");
      int id = whole(w[1], lineNo, "ID");
      double x = number(w[2], lineNo, "X"), y = number(w[3], lineNo, "Y");
      bool isDown = down.count(id) > 0;
      if (cmd == "press" && isDown) throw ScriptError(lineNo, "finger " + w[1] + " is already down");
      if (cmd == "move" && !isDown) throw ScriptError(lineNo, "finger " + w[1] + " is not down");
      pointer(frame, id, cmd == "press" ? PointerInput::Phase::Began : PointerInput::Phase::Moved, x, y);
      down[id] = {x, y};
      frame += 1;
    } else if (cmd == "release") {
      if (w.size() != 2 && w.size() != 4) throw ScriptError(lineNo, "expected: release ID [X Y]");
      int id = whole(w[1], lineNo, "ID");
      auto it = down.find(id);
      if (it == down.end()) throw ScriptError(lineNo, "finger " + w[1] + " is not down");
      // Without coordinates the finger lifts where it last was.
      double x = it->second.first, y = it->second.second;
      if (w.size() == 4) {
        x = number(w[2], lineNo, "X");
        y = number(w[3], lineNo, "Y");
      }
      pointer(frame, id, PointerInput::Phase::Ended, x, y);
      down.erase(it);
      frame += 1;
    } else if (cmd == "drag") {
      expect(w, 6, "drag X1 Y1 X2 Y2 FRAMES");
      double x1 = number(w[1], lineNo, "X1"), y1 = number(w[2], lineNo, "Y1");
      double x2 = number(w[3], lineNo, "X2"), y2 = number(w[4], lineNo, "Y2");
      // At least one step, which also keeps the division by `n` below valid.
      int n = std::max(1, whole(w[5], lineNo, "FRAMES"));
      pointer(frame, 0, PointerInput::Phase::Began, x1, y1);
      // For `drag 0 0 100 0 4` at frame 0, x is 25, 50, 75 and 100 on frames 1 to 4; the finger
      // lifts on 5 and the next command starts at 6.
      for (int i = 1; i <= n; ++i)
        pointer(frame + i, 0, PointerInput::Phase::Moved, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
      pointer(frame + n + 1, 0, PointerInput::Phase::Ended, x2, y2);
      frame += n + 2;
    } else if (cmd == "pinch") {
      expect(w, 6, "pinch X Y FROM TO FRAMES");
      double cx = number(w[1], lineNo, "X"), cy = number(w[2], lineNo, "Y");
      double d0 = number(w[3], lineNo, "FROM"), d1 = number(w[4], lineNo, "TO");
      int n = std::max(1, whole(w[5], lineNo, "FRAMES"));
      // Two fingers (ids 1 and 2) on a horizontal line through the centre.
      pointer(frame, 1, PointerInput::Phase::Began, cx - d0 / 2, cy);
      pointer(frame, 2, PointerInput::Phase::Began, cx + d0 / 2, cy);
      for (int i = 1; i <= n; ++i) {
        // The distance between the fingers, half on each side of the centre: `pinch 100 100 40 80
        // 2` starts at x 80 and 120, then gives 70 and 130, then 60 and 140.
        double d = d0 + (d1 - d0) * i / n;
        pointer(frame + i, 1, PointerInput::Phase::Moved, cx - d / 2, cy);
        pointer(frame + i, 2, PointerInput::Phase::Moved, cx + d / 2, cy);
      }
      pointer(frame + n + 1, 1, PointerInput::Phase::Ended, cx - d1 / 2, cy);
      pointer(frame + n + 1, 2, PointerInput::Phase::Ended, cx + d1 / 2, cy);
      frame += n + 2;
    } else if (cmd == "type") {
      // Cuts from the raw text, not from `w`, to keep the spaces inside it. Just one space after
      // the command is dropped; further ones are typed.
      auto start = body.find("type") + 4;
      if (start < body.size() && body[start] == ' ') ++start;
      std::string text = body.substr(start);
      while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
      if (text.empty()) throw ScriptError(lineNo, "expected: type TEXT");
      Action a;
      a.frame = frame;
      a.line = lineNo;
      a.kind = Action::Kind::Text;
      a.text = text;
      script.actions_.push_back(a);
      frame += 1;
    } else if (cmd == "key") {
      expect(w, 2, "key NAME");
      Action a;
      a.frame = frame;
      a.line = lineNo;
      a.kind = Action::Kind::Key;
      a.key.name = w[1];
      a.key.back = w[1] == "back";
      a.key.down = true;
      // The list holds a copy, so `a` can be changed into the key's release on the next frame.
      script.actions_.push_back(a);
      a.frame = frame + 1;
      a.key.down = false;
      script.actions_.push_back(a);
      frame += 2;
    } else if (cmd == "shot") {
      expect(w, 2, "shot NAME");
      // The headless host uses the name as a file name in its output folder, so path separators
      // and dots are refused.
      for (char c : w[1])
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
          throw ScriptError(lineNo, "shot names use letters, digits, '-' and '_'");
      Action a;
      a.frame = frame;
      a.line = lineNo;
      a.kind = Action::Kind::Shot;
      a.text = w[1];
      script.actions_.push_back(a);
      // A shot takes its own frame, so input on the next line never lands before it.
      frame += 1;
    } else if (cmd == "page") {
      // Reads `line`, not `body`, which was already cut at the first '#', even one inside a JSON
      // string.
      const std::string json = restAfter(jsonUpToComment(line), cmd);
      // With exceptions off, bad JSON comes back as a discarded value and is reported with its
      // line number. The parse is just a check: the action carries the text as written.
      auto parsed = nlohmann::json::parse(json, nullptr, false);
      if (json.empty() || parsed.is_discarded() || !parsed.is_object())
        throw ScriptError(lineNo, "expected: page JSON (one JSON object)");
      Action a;
      a.frame = frame;
      a.line = lineNo;
      a.kind = Action::Kind::Page;
      a.text = json;
      script.actions_.push_back(a);
      frame += 1;
    } else if (cmd == "pick") {
      const std::string what = restAfter(body, cmd);
      if (what.empty()) throw ScriptError(lineNo, "expected: pick FILE, pick cancel or pick error");
      Action a;
      a.frame = frame;
      a.line = lineNo;
      a.kind = Action::Kind::Pick;
      // These words win over files of the same name; `pick ./cancel` reaches a file called
      // "cancel".
      if (what == "cancel") {
        a.pick.kind = PickInput::Kind::Cancel;
      } else if (what == "error") {
        a.pick.kind = PickInput::Kind::Error;
      } else {
        std::filesystem::path file(what);
        if (file.is_relative() && !folder.empty()) file = std::filesystem::path(folder) / file;
        std::error_code ec;
        // Checked while parsing, so a missing file stops the script before any of it plays.
        if (!std::filesystem::is_regular_file(file, ec)) throw ScriptError(lineNo, "pick: no file '" + what + "'");
        a.pick.kind = PickInput::Kind::File;
        a.pick.path = std::filesystem::absolute(file, ec).lexically_normal().string();
      }
      script.actions_.push_back(a);
      frame += 1;
    } else {
      throw ScriptError(lineNo, "unknown command '" + cmd + "'");
    }
  }
  // Counts a trailing `wait`, which adds no action of its own.
  script.length_ = frame;
  for (const auto& a : script.actions_) script.length_ = std::max(script.length_, a.frame + 1);
  return script;
}

InputScript InputScript::load(const std::string& path) {
  std::ifstream f(path);
  if (!f) throw std::runtime_error("cannot read script " + path);
  std::stringstream s;
  s << f.rdbuf();
  // A bare file name has an empty parent path, which leaves relative pick files to the working
  // directory.
  return parse(s.str(), std::filesystem::path(path).parent_path().string());
}

}  // namespace runtime::host
