/*
 * Replays the quads through plain SDL calls in list order, so a later one covers those before it.
 */
#include "bench/Scenes/BareFrame.h"

void drawBare(SDL_Renderer* renderer, const std::vector<engine::Blit>& blits) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    // Counts for fills only, since a copy blends by its texture's own mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const engine::Blit& blit : blits) {
        if (!blit.texture) {
            SDL_SetRenderDrawColor(renderer, blit.color.red, blit.color.green, blit.color.blue, blit.alpha);
            SDL_RenderFillRect(renderer, &blit.target);
            continue;
        }
        // Mode and tint stay on a texture between copies, so quads that share one must each set
        // them again.
        SDL_SetTextureBlendMode(blit.texture, blit.blend);
        SDL_SetTextureColorMod(blit.texture, blit.color.red, blit.color.green, blit.color.blue);
        SDL_SetTextureAlphaMod(blit.texture, blit.alpha);
        if (blit.isTurned())
            SDL_RenderCopyExF(renderer, blit.texture, &blit.source, &blit.turnedTarget, blit.degrees, nullptr,
                              blit.flip);
        else
            SDL_RenderCopy(renderer, blit.texture, &blit.source, &blit.target);
    }
    SDL_RenderPresent(renderer);
}
