// Writes the frame catalogue's generated assets into the assets folder given as the only
// argument: the model files (models/*.glb), the title atlases' artwork and region lists
// (atlases/src/PngTitleAsset, atlases/src/PngSunglassTitleAsset) and the gallery fixtures'
// front views (service/images/frame_<sku>.png), all drawn from the same frame outlines.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FrameArtwork.h"
#include "FrameModels.h"

namespace {

namespace fs = std::filesystem;
using vesk::tools::models::FrameArtwork;
using vesk::tools::models::FrameLook;
using vesk::tools::models::FrameModels;

// Creates missing parent folders first, because an ofstream doesn't create them, and replaces
// existing content. The check after the write also catches a failed open, since a stream that
// didn't open stays in its failed state.
void write(const fs::path& path, const void* data, std::size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!stream) throw std::runtime_error("cannot write " + path.string());
}

void write(const fs::path& path, const std::string& text) { write(path, text.data(), text.size()); }

// Takes its argument by value, so the caller's code keeps its dashes: "A-22B-1" comes back as
// "A22B1".
std::string noDashes(std::string code) {
  std::erase(code, '-');
  return code;
}

// Region names of the sunglass title pictures, in the colour order of the model.
const char* sunglassRegion(const std::string& colour) {
  static const std::vector<std::pair<std::string, const char*>> names = {
      {"100", "clear"}, {"94", "black"}, {"284", "brown"},  {"252", "blue"},          {"02", "pink"},
      {"282", "yellow"}, {"43", "mossgreen"}, {"14", "russet"}, {"92", "tortoisehell_1"}, {"24", "tortoisehell_2"}};
  for (const auto& [code, name] : names)
    if (code == colour) return name;
  // A colour missing from the table ends the whole run, so a new sunglass colour needs its row
  // here first.
  throw std::runtime_error("no sunglass title picture for colour " + colour);
}

void writeAll(const fs::path& assets) {
  for (const auto& file : FrameModels::all()) {
    write(assets / "models" / (file.code + ".glb"), file.bytes.data(), file.bytes.size());
  }
  const fs::path titles = assets / "atlases" / "src" / "PngTitleAsset";
  const fs::path sunglassTitles = assets / "atlases" / "src" / "PngSunglassTitleAsset";
  const std::string header = "# Written by tools/models (ninja models): region name, its picture, the colour put for #TINT\n";
  std::string titleList = header;
  // Carries no header because it is appended to titleList at the end; 22B regions therefore come
  // first whatever the catalogue order.
  std::string titleListSecond;
  std::string sunglassList = header;
  for (const auto& model : FrameModels::catalogue()) {
    const auto looks = FrameArtwork::looks(model);
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const FrameLook& look = looks[i];
      // Runs before the sunglass branch, so both kinds of model get a gallery picture for each
      // look.
      const auto picture = FrameArtwork::galleryPicture(model, look);
      write(assets / "service" / "images" / ("frame_" + model.code + "-" + look.colorCode + ".png"), picture.data(),
            picture.size());
    }
    if (model.sunglass) {
      // The file name holds no model code, so this branch fits one sunglass model. looks[1]
      // requires that model to have at least two looks.
      write(sunglassTitles / "sungless_title.svg", FrameArtwork::titleSvg(model, looks[1], 414, 243));
      for (const auto& look : looks) {
        const std::string region = std::string("sungless_title_") + sunglassRegion(look.colorCode);
        // Flat looks share the one picture and differ by the tint in the third column; other looks
        // get their own picture and a row with just the region name.
        if (look.kind == FrameLook::Kind::Flat) {
          sunglassList += region + " sungless_title.svg " + look.base + "\n";
        } else {
          write(sunglassTitles / (region + ".svg"), FrameArtwork::titleSvg(model, look, 414, 243));
          sunglassList += region + "\n";
        }
      }
      continue;
    }
    // The 22B line's pictures are 422 x 231, the 21B line's 498 x 247.
    const bool line22 = model.code.find("-22B-") != std::string::npos;
    const std::string file = "title_" + noDashes(model.code) + ".svg";
    write(titles / file, FrameArtwork::titleSvg(model, looks[0], line22 ? 422 : 498, line22 ? 231 : 247));
    std::string& list = line22 ? titleList : titleListSecond;
    for (std::size_t i = 0; i < looks.size(); ++i) {
      // Numbers start at 1 and follow the order of looks, so reordering them renumbers the
      // regions: the third look of "A-22B-1" becomes title_A22B1_3.
      list += "title_" + noDashes(model.code) + "_" + std::to_string(i + 1) + " " + file + " " + looks[i].base + "\n";
    }
  }
  // Both lists are written after the loop, so an exception during it leaves the previous lists in
  // place beside any pictures already replaced.
  write(titles / "regions.txt", titleList + titleListSecond);
  write(sunglassTitles / "regions.txt", sunglassList);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vesk_model_generator <assets folder>\n";
    return 2;
  }
  // Exit status 1 means generation failed, 2 a wrong argument count.
  try {
    writeAll(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "vesk_model_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
