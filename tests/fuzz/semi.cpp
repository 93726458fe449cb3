// A main() for the fuzz targets without libFuzzer: hands every file named
// on the command line, and every file of every folder named there, to
// LLVMFuzzerTestOneInput, one after the other in the order of their paths,
// after LLVMFuzzerInitialize when the target has one. A property that does
// not hold aborts, as under libFuzzer; no file to read is a failure too, so
// that a moved corpus cannot pass unseen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n);
// Weak, as libFuzzer declares it: null in a target that does not define it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

bool Semi(const fs::path& dove, std::vector<fs::path>& semi) {
  std::error_code errore;
  if (fs::is_regular_file(dove, errore)) {
    semi.push_back(dove);
    return true;
  }
  if (!fs::is_directory(dove, errore)) return false;
  std::vector<fs::path> qui;
  for (const fs::directory_entry& voce : fs::directory_iterator(dove, errore)) {
    if (voce.is_regular_file(errore)) qui.push_back(voce.path());
  }
  std::sort(qui.begin(), qui.end());
  semi.insert(semi.end(), qui.begin(), qui.end());
  return !errore;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);

  std::vector<fs::path> semi;
  for (int i = 1; i < argc; ++i) {
    if (!Semi(argv[i], semi)) {
      std::cerr << "cannot read " << argv[i] << '\n';
      return 1;
    }
  }
  if (semi.empty()) {
    std::cerr << "no seed to run: name seed files or folders\n";
    return 1;
  }
  for (const fs::path& seme : semi) {
    std::ifstream file(seme, std::ios::binary);
    const std::vector<char> letti{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    if (file.bad()) {
      std::cerr << "cannot read " << seme.string() << '\n';
      return 1;
    }
    // Named first: if the seed aborts, the log says which one it was.
    std::cerr << seme.filename().string() << ": " << letti.size() << " bytes\n" << std::flush;
    const std::vector<std::uint8_t> dati(letti.begin(), letti.end());
    LLVMFuzzerTestOneInput(dati.data(), dati.size());
  }
  std::cerr << semi.size() << " seeds, every property held\n";
  return 0;
}
