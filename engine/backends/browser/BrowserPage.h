#pragma once

#include <cstddef>

#include "engine/backends/browser/DrawBatches.h"

// The calls into the page's JavaScript (BrowserPage.js, linked with --js-library) that the browser backend
// makes. Lengths are in canvas pixels, the canvas's own resolution (CSS pixels times the device pixel ratio).
extern "C" {

// Sets the canvas up for WebGL and starts listening to the page's input and visibility. False without WebGL.
bool farm_page_open();
// Starts calling farm_frame (exported by the program) on every animation frame.
void farm_page_start_frames();

// The next input or page event since the last call, in `values` (four numbers whose meaning depends on the
// kind); 0 when there is none. The kinds are BrowserPlatform's EventKind.
int farm_page_next_event(float* values);
// The canvas's size and the safe area's insets: width, height, top, right, bottom, left.
void farm_page_screen(int* values);

// Textures: 0 is white, made by farm_page_open. Pixels are RGBA, top row first.
int farm_page_sprite_texture(const unsigned char* rgba, int width, int height);
// The text in lines `lineHeight` pixels high, white on transparent; `size` receives width, height and the
// baseline's distance from the top. 0 when it cannot be set.
int farm_page_text_texture(const char* text, int lineHeight, int* size);
void farm_page_delete_texture(int texture);
// Draws a frame: the batches' triangles over black.
void farm_page_draw(const engine::BatchVertex* vertices, std::size_t vertexCount,
                    const engine::Batch* batches, std::size_t batchCount);

// The advance of the text in lines `lineHeight` high, in the page's font.
float farm_page_text_advance(const char* text, float lineHeight);
// Where the baseline is below a line's top, as a fraction of its height.
float farm_page_baseline_fraction();

// Plays the sound file (a path in the program's file system) at a volume in [0, 1]; silent until the first
// touch has let the page play sound.
void farm_page_play_sound(const char* file, float volume);
}
