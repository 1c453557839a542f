#include "static_text.h"

#include <cstddef>

namespace host::detail {
namespace {

// Advance widths of the printable ASCII characters (space to tilde) in thousandths of an em,
// rounded up, from the DejaVu Sans and DejaVu Sans Bold fonts.
constexpr int regularWidths[95] = {
    318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 361,  318, 337, 637, 637, 637,
    637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531, 1000, 685, 687, 699, 771, 632,
    576, 775, 752, 295, 295, 656, 558, 863, 749, 788, 604, 788, 695, 635,  611, 732, 685, 989, 686,
    611, 686, 391, 337, 391, 838, 500, 500, 613, 635, 550, 635, 616, 353,  635, 634, 278, 278, 580,
    278, 975, 634, 612, 635, 635, 412, 521, 393, 634, 592, 818, 592, 592,  525, 637, 337, 637, 838};
constexpr int boldWidths[95] = {
    349,  457, 521, 838, 696, 1002, 873, 307,  458, 458, 523, 838, 380, 416,  380, 366,
    696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 581,
    1000, 774, 763, 734, 831, 684,  684, 821,  837, 373, 373, 775, 638, 996,  837, 851,
    733,  851, 771, 721, 683, 813,  774, 1104, 771, 725, 726, 458, 366, 458,  838, 500,
    500,  675, 716, 593, 716, 679,  436, 716,  712, 343, 343, 666, 343, 1042, 712, 688,
    716,  716, 494, 596, 479, 712,  652, 924,  646, 652, 583, 712, 366, 712,  838};
// Any other character: as wide as the widest letters, so that text never runs past its frame.
constexpr int otherWidth = 1000;

// The byte length of the UTF-8 character that starts with this byte (a stray byte counts as one).
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xf0 && lead < 0xf8) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(static_cast<unsigned char>(text[at]));
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// Greedy filling of one paragraph (no line feed in it).
void wrapParagraph(const std::string& paragraph, double width, double fontSize, bool bold,
                   std::vector<std::string>& lines) {
    auto fits = [&](const std::string& text) { return textWidth(text, fontSize, bold) <= width; };
    std::string line;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        const std::size_t blank = paragraph.find(' ', at);
        const std::string word =
            paragraph.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? paragraph.size() + 1 : blank + 1;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the frame is broken where it must be.
        for (const std::string& character : characters(word)) {
            if (!line.empty() && !fits(line + character)) {
                lines.push_back(line);
                line.clear();
            }
            line += character;
        }
    }
    lines.push_back(line);
}

}  // namespace

double textWidth(const std::string& text, double fontSize, bool bold) {
    const int* widths = bold ? boldWidths : regularWidths;
    long thousandths = 0;
    for (const std::string& character : characters(text)) {
        const unsigned char c = static_cast<unsigned char>(character.front());
        thousandths += character.size() == 1 && c >= 32 && c < 127 ? widths[c - 32] : otherWidth;
    }
    return static_cast<double>(thousandths) * fontSize / 1000.0;
}

std::vector<std::string> wrapStaticText(const std::string& text, double width, double fontSize,
                                        bool bold) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t feed = text.find('\n', at);
        wrapParagraph(text.substr(at, feed == std::string::npos ? std::string::npos : feed - at),
                      width, fontSize, bold, lines);
        if (feed == std::string::npos) break;
        at = feed + 1;
    }
    return lines;
}

}  // namespace host::detail
