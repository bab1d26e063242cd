// Stands in for libFuzzer's main where there is none: feeds every file of the folders (or the files) it is given to
// the target once, so that ctest replays a corpus under the sanitizers of any preset.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "FuzzApp.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i]))
            std::ranges::copy(fs::directory_iterator(argv[i]) | std::views::transform(&fs::directory_entry::path),
                              std::back_inserter(inputs));
        else
            inputs.emplace_back(argv[i]);
    }
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::cerr << "No inputs to replay\n";
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        if (!file.good() && !file.eof()) {
            std::cerr << "Cannot read " << input << "\n";
            return 1;
        }
        std::cout << "Replaying " << input.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "Replayed " << inputs.size() << " inputs\n";
    return 0;
}
