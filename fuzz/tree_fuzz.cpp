// Templates and scenes (the tree builder over JSON): any text builds as a
// template and as a scene without a crash. The shipped content stands
// beside the input, so templates it embeds are found.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "fuzz_support.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/tree_builder.h"

namespace {

namespace fs = std::filesystem;

fs::path& Content() {
    static fs::path content;
    return content;
}

void RemoveContent() { fs::remove_all(Content()); }

void WriteInput(const char* resourceFile, std::string_view text) {
    std::ofstream out(Content() / resourceFile, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::Log::SetEnabled(false);
    Content() = fs::temp_directory_path() / ("triword-fuzz-tree-" + std::to_string(getpid()));
    fs::remove_all(Content());
    fs::copy(TRIWORD_CONTENT_DIR, Content(), fs::copy_options::recursive);
    std::atexit(RemoveContent);
    tw::Files::SetContentFolder(Content());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    WriteInput("Templates/Fuzz.json", text);
    WriteInput("Scenes/Fuzz.json", text);
    tw::TreeBuilder::ForgetParsedFiles();
    tw::TreeBuilder().BuildTemplate("Templates/Fuzz");
    tw::TreeBuilder().BuildScene("Scenes/Fuzz");
    return 0;
}
