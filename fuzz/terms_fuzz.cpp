// Term tables (Terms): any text loads without a crash, and the keys it
// names look up and format in every language.
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/core/log.h"
#include "platform/text/terms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    tw::Terms::Clear();
    tw::Terms::LoadFromText("Localization/Fuzz.tsv", text);
    for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"}) {
        tw::Terms::SetLanguage(language);
        // The first cell of the first lines: the keys, when the text is a table.
        size_t start = 0;
        for (int line = 0; line < 8 && start < text.size(); ++line) {
            size_t end = text.find('\n', start);
            std::string_view row = text.substr(start, end == std::string_view::npos ? end : end - start);
            tw::Terms::Format(row.substr(0, row.find('\t')), {"{0}", "{1}"});
            start = end == std::string_view::npos ? text.size() : end + 1;
        }
    }
    return 0;
}
