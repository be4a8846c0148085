// String building and scanning: build a 1000-character string one character
// at a time, then count one letter in it character by character; repeated.
#include <cstdio>
#include <string>

int main()
{
    int count = 0;
    for (int iteration = 1; iteration <= 800; ++iteration) {
        std::string text;
        for (int i = 1; i <= 1000; ++i) {
            text = text + static_cast<char>(65 + i % 26);
        }
        count = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.substr(i, 1) == "E") {
                ++count;
            }
        }
    }
    std::printf("%d\n", count);
}
