// Writes the frame models into the folder given as the only argument (assets/models).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "FrameModels.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vesk_model_generator <output folder>\n";
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  for (const auto& file : vesk::tools::models::FrameModels::all()) {
    const auto path = out / (file.code + ".glb");
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    if (!stream) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
    std::cout << path.string() << " " << file.bytes.size() << " bytes\n";
  }
  return 0;
}
