// A bare SDL program that loads the files that the game's title needs and draws them once, for the launch bench.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the title reads: its pictures, the font of the realm box and the two text files read at the start.
constexpr std::array kPictures{"beginpic.png",    "entergame.png", "loading_fr.png",
                               "loading_bar.png", "realm1.png",    "test1.jpg"};
constexpr const char* kFont = "huakangfont.ttf";
constexpr int kFontSize = 28;
constexpr std::array kTexts{"Luoyang", "Change"};
constexpr std::array kDataFiles{"config.json", "ranName.json"};

} // namespace

/// Takes the asset folder; writes one byte once the frame is drawn.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::string folder = std::string(argv[1]) + "/";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::vector<SDL_Texture*> textures;
    for (const char* name : kPictures) {
        SDL_Surface* picture = IMG_Load((folder + name).c_str());
        textures.push_back(SDL_CreateTextureFromSurface(renderer, picture));
        SDL_FreeSurface(picture);
    }
    TTF_Init();
    TTF_Font* font = TTF_OpenFont((folder + kFont).c_str(), kFontSize);
    for (const char* text : kTexts) {
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, text, {255, 255, 255, 255});
        textures.push_back(SDL_CreateTextureFromSurface(renderer, line));
        SDL_FreeSurface(line);
    }
    for (const char* name : kDataFiles) {
        std::ifstream file(folder + name, std::ios::binary);
        if (std::string{std::istreambuf_iterator<char>(file), {}}.empty())
            return 1;
    }
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) {
        int width = 0;
        int height = 0;
        if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
            return 1;
        // Each at its own size, as the title shows them.
        const SDL_Rect place{0, 0, width, height};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    const char ready = 'r';
    // Leaves without cleaning up, as the game's launch is timed only up to its title.
    std::_Exit(write(STDOUT_FILENO, &ready, 1) == 1 ? 0 : 1);
}
