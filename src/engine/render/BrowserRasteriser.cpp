#include "engine/render/OutsideRasteriser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <unordered_map>

#include "engine/core/Log.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// A picture is drawn from its SVG by the page's picture worker (web/picture-worker.js), off the page's thread: the page
// only reads the file and hands its bytes over, and the answer's pixels come back handed over too. Where there is no
// such worker, or it refuses a picture, the page draws it as an image into a canvas of the size asked for, off the
// game's frames: in short tasks of its own between them, so that a large picture, such as an island, is read, drawn,
// and turned into the atlas's pixels a band of rows at a time while the frames go on. Either way its
// pixels come back straight, not premultiplied, as 0xAARRGGBB, with the colour of the clear pixels beside the drawn
// ones taken from them and the edges repeated once all round, as the game's own rasteriser gives them.
// clang-format off
EM_JS(int, BrowserRasteriserReady, (), {
    return typeof document != 'undefined' && typeof Image == 'function' && typeof Blob == 'function' &&
        typeof URL.createObjectURL == 'function' && typeof Image.prototype.decode == 'function' ? 1 : 0;
});

// The picture drawn, in bands of rows of about `drawPixels` pixels a step when it is larger than that, and then its
// pixels taken a band of rows of about `bandPixels` pixels a step; each step gives null until the last, which gives
// the padded pixels and their size. Without `drawPixels` it is drawn in one step.
EM_JS(void, BrowserRasteriserSetUp, (), {
    if (Module.islekeepRasteriser) return;
    // Counted, for the page's tests: pictures asked for, drawn and failed, those the worker drew and refused, the
    // longest task the page spent drawing them itself, and the longest it spent handing one to the worker or taking
    // one back, in milliseconds.
    Module.islekeepRasteriser = {answers: [], work: [], busy: false, asked: 0, drawn: 0, failed: 0, longestMs: 0,
                                 fromWorker: 0, refusedByWorker: 0, workerLongestMs: 0, worker: null,
                                 waiting: new Map(), nextId: 1, watch: 0};
    // The worker draws its pictures one after another, so while it holds any it answers one at least this often: the
    // largest of our pictures takes it under a second here, and a phone four times slower a few. A worker that goes
    // quiet for longer has stopped, as one may without an error event, and is given up.
    const answerWithinMs = 10000;
    // The worker's silence counts only while this page runs: a page in the background, frozen by the browser or held
    // up by a long task takes none of its answers meanwhile, so a wait that comes due then, or this much late, counts
    // again from there.
    const lateMs = 1000;
    function watchWorker() {
        const rasteriser = Module.islekeepRasteriser;
        clearTimeout(rasteriser.watch);
        const due = performance.now() + answerWithinMs;
        rasteriser.watch = setTimeout(function() {
            if (document.hidden || performance.now() > due + lateMs) return watchWorker();
            giveUp();
        }, answerWithinMs);
    }
    document.addEventListener('visibilitychange', function() {
        const rasteriser = Module.islekeepRasteriser;
        if (!document.hidden && rasteriser.worker && rasteriser.watch) watchWorker();
    });
    Module.islekeepRasteriser.picture = function(image, width, height, bandPixels, drawPixels) {
        // The size the game's own rasteriser gives: the picture fitted inside the size asked, rounded up, in floats.
        const naturalWidth = image.naturalWidth;
        const naturalHeight = image.naturalHeight;
        if (!(naturalWidth > 0 && naturalHeight > 0)) throw new Error('the picture has no size');
        const scale = Math.fround(Math.min(Math.fround(width / naturalWidth), Math.fround(height / naturalHeight)));
        const w = Math.ceil(Math.fround(naturalWidth * scale));
        const h = Math.ceil(Math.fround(naturalHeight * scale));
        const canvas = typeof OffscreenCanvas == 'function' ? new OffscreenCanvas(w, h) : document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const context = canvas.getContext('2d', {willReadFrequently: true});
        if (!context) throw new Error('no canvas to draw in');
        const rows = Math.max(1, Math.floor(bandPixels / w));
        const drawRows = w * h > (drawPixels || Infinity) ? Math.max(1, Math.floor(drawPixels / w)) : h;
        const paddedWidth = w + 2;
        const out = new Uint32Array(paddedWidth * (h + 2));
        let drawnRows = 0;
        let taken = 0;
        let r = 0, g = 0, b = 0, n = 0;
        function add(next) {
            if (next >>> 24 == 0) return;
            r += next & 255;
            g += (next >>> 8) & 255;
            b += (next >>> 16) & 255;
            ++n;
        }
        // Rows `from` to `to` of the picture, from pixels that start at row `first` and hold the rows either side.
        function take(rgba, first, from, to) {
            for (let y = from; y < to; ++y) {
                const row = (y - first) * w;
                const into = (y + 1) * paddedWidth + 1;
                for (let x = 0; x < w; ++x) {
                    let v = rgba[row + x];
                    if (v >>> 24 == 0) {
                        // A clear pixel takes the colour of the drawn ones beside it, so that filtering shows no dark rim.
                        r = g = b = n = 0;
                        if (x > 0) add(rgba[row + x - 1]);
                        if (x + 1 < w) add(rgba[row + x + 1]);
                        if (y > 0) add(rgba[row - w + x]);
                        if (y + 1 < h) add(rgba[row + w + x]);
                        v = n > 0 ? ((r / n) | 0) | (((g / n) | 0) << 8) | (((b / n) | 0) << 16) : 0;
                    }
                    out[into + x] = ((v & 0xff00ff00) | ((v & 255) << 16) | ((v >>> 16) & 255)) >>> 0;
                }
                out[into - 1] = out[into];
                out[into + w] = out[into + w - 1];
            }
        }
        return function() {
            // Clipped to a band, the browser still goes through the whole picture but fills only the band's pixels.
            // The first time it goes through it costs as much as a band, so a banded picture starts with one row.
            if (drawnRows < h) {
                const to = drawRows == h ? h : Math.min(h, drawnRows == 0 ? 1 : drawnRows + drawRows);
                context.save();
                if (to - drawnRows < h) {
                    context.beginPath();
                    context.rect(0, drawnRows, w, to - drawnRows);
                    context.clip();
                }
                context.drawImage(image, 0, 0, naturalWidth * scale, naturalHeight * scale);
                context.restore();
                // The canvas only notes what it is to draw until its pixels are read: reading one of the band's has
                // it filled now, in this step, rather than all bands at once in the first step that takes pixels.
                if (drawRows < h) context.getImageData(0, drawnRows, 1, 1);
                drawnRows = to;
                return null;
            }
            const first = Math.max(0, taken - 1);
            const ready = Math.min(h, taken + rows);
            const last = Math.min(h, ready + 1);
            take(new Uint32Array(context.getImageData(0, first, w, last - first).data.buffer), first, taken, ready);
            taken = ready;
            if (taken < h) return null;
            out.copyWithin(0, paddedWidth, 2 * paddedWidth);
            out.copyWithin((h + 1) * paddedWidth, h * paddedWidth, (h + 1) * paddedWidth);
            return {pixels: out, width: paddedWidth, height: h + 2};
        };
    };
    // The picture drawn in the page, in tasks of its own; `answer` gets its pixels and padded size, or an error.
    Module.islekeepRasteriser.inPage = function(name, width, height, answer) {
        const rasteriser = Module.islekeepRasteriser;
        // Rows of about this many pixels are taken at a time, and drawn at a time in a large picture; a task takes more
        // while it has been this short.
        const bandPixels = 65536;
        const drawPixels = 196608;
        const taskMs = 8;
        // Work waits in the queue as steps, each of which says whether its picture is done.
        function queue(step) {
            rasteriser.work.push(function() {
                try {
                    return step();
                } catch (error) {
                    answer(null, 0, 0, String(error && error.message || error));
                    return true;
                }
            });
            if (rasteriser.busy) return;
            rasteriser.busy = true;
            setTimeout(work, 0);
        }
        function work() {
            const start = performance.now();
            while (rasteriser.work.length > 0 && performance.now() - start < taskMs)
                if (rasteriser.work[0]()) rasteriser.work.shift();
            rasteriser.longestMs = Math.max(rasteriser.longestMs, performance.now() - start);
            if (rasteriser.work.length > 0) setTimeout(work, 0);
            else rasteriser.busy = false;
        }
        queue(function() {
            const url = URL.createObjectURL(new Blob([FS.readFile(name)], {type: 'image/svg+xml'}));
            const image = new Image();
            image.src = url;
            image.decode().then(function() {
                URL.revokeObjectURL(url);
                let step = null;
                queue(function() {
                    step = step || rasteriser.picture(image, width, height, bandPixels, drawPixels);
                    const done = step();
                    if (done) answer(done.pixels, done.width, done.height, "");
                    return !!done;
                });
            }, function(error) {
                URL.revokeObjectURL(url);
                answer(null, 0, 0, 'the browser cannot decode it: ' + String(error && error.message || error));
            });
            return true;
        });
    };
    // The picture drawn by the worker; `refused` gets the error where it cannot draw it.
    Module.islekeepRasteriser.inWorker = function(name, width, height, answer, refused) {
        const rasteriser = Module.islekeepRasteriser;
        const start = performance.now();
        const read = FS.readFile(name);
        // Handed over whole, so the bytes must be all of their buffer.
        const svg = read.byteOffset == 0 && read.byteLength == read.buffer.byteLength ? read.buffer : read.slice().buffer;
        const id = rasteriser.nextId++;
        rasteriser.worker.postMessage({id: id, svg: svg, width: width, height: height}, [svg]);
        rasteriser.waiting.set(id, {answer: answer, refused: refused});
        // Timed from the last answer, not from each picture, which waits behind those handed over before it.
        if (!rasteriser.watch) watchWorker();
        rasteriser.workerLongestMs = Math.max(rasteriser.workerLongestMs, performance.now() - start);
    };
    // Where it can, the worker draws the picture, and else the page.
    Module.islekeepRasteriser.draw = function(name, width, height, answer) {
        const rasteriser = Module.islekeepRasteriser;
        const inPage = function() {
            rasteriser.inPage(name, width, height, answer);
        };
        if (!rasteriser.worker) return inPage();
        try {
            rasteriser.inWorker(name, width, height, answer, function() {
                ++rasteriser.refusedByWorker;
                inPage();
            });
        } catch (error) {
            inPage();
        }
    };
    // A worker that cannot start, cannot draw there or has stopped answering leaves every picture to the page, those it
    // holds among them, for the rest of the session.
    function giveUp() {
        const rasteriser = Module.islekeepRasteriser;
        if (!rasteriser.worker) return;
        rasteriser.worker.terminate();
        rasteriser.worker = null;
        clearTimeout(rasteriser.watch);
        rasteriser.watch = 0;
        const held = Array.from(rasteriser.waiting.values());
        rasteriser.waiting.clear();
        for (const each of held) each.refused('the worker stopped');
    }
    if (typeof Worker == 'function' && typeof OffscreenCanvas == 'function') {
        try {
            const worker = new Worker('picture-worker.js');
            Module.islekeepRasteriser.worker = worker;
            worker.onerror = function(event) {
                event.preventDefault();
                giveUp();
            };
            worker.onmessageerror = giveUp;
            worker.onmessage = function(event) {
                const rasteriser = Module.islekeepRasteriser;
                const data = event.data;
                // An answer that comes after the worker was given up belongs to a picture that the page draws now.
                if (rasteriser.worker !== worker) return;
                if (data.ready !== undefined) {
                    if (!data.ready) giveUp();
                    return;
                }
                const job = rasteriser.waiting.get(data.id);
                if (!job) return;
                rasteriser.waiting.delete(data.id);
                if (rasteriser.waiting.size > 0) {
                    watchWorker();
                } else {
                    clearTimeout(rasteriser.watch);
                    rasteriser.watch = 0;
                }
                if (!data.pixels) return job.refused(data.error);
                const start = performance.now();
                ++rasteriser.fromWorker;
                job.answer(data.pixels, data.width, data.height, "");
                rasteriser.workerLongestMs = Math.max(rasteriser.workerLongestMs, performance.now() - start);
            };
        } catch (error) {
            Module.islekeepRasteriser.worker = null;
        }
    }
});

EM_JS(void, BrowserRasteriserStart, (int ticket, const char* file, int width, int height), {
    const rasteriser = Module.islekeepRasteriser;
    ++rasteriser.asked;
    rasteriser.draw(UTF8ToString(file), width, height, function(pixels, paddedWidth, paddedHeight, error) {
        if (pixels) ++rasteriser.drawn;
        else ++rasteriser.failed;
        rasteriser.answers.push({ticket: ticket, pixels: pixels, width: paddedWidth, height: paddedHeight, error: error});
    });
});

// The oldest answer's ticket and padded size, and 1 if it has pixels, 0 if it failed, -1 if there is none.
EM_JS(int, BrowserRasteriserNext, (int* ticket, int* width, int* height), {
    const rasteriser = Module.islekeepRasteriser;
    if (!rasteriser || rasteriser.answers.length == 0) return -1;
    const next = rasteriser.answers[0];
    HEAP32[ticket >> 2] = next.ticket;
    HEAP32[width >> 2] = next.width;
    HEAP32[height >> 2] = next.height;
    return next.pixels ? 1 : 0;
});

// Takes the oldest answer away, copying its pixels, if any, to `into`; `error` gets its error, cut to `size`.
EM_JS(void, BrowserRasteriserTake, (std::uint32_t* into, char* error, int size), {
    const next = Module.islekeepRasteriser.answers.shift();
    if (next.pixels) HEAPU32.set(next.pixels, into >> 2);
    stringToUTF8(next.error || "", error, size);
});
// clang-format on

class BrowserRasteriser final : public OutsideRasteriser {
public:
    // The page reads the file itself, later: one it cannot read comes back as failed, and the game rasterises it.
    bool Start(std::uint64_t ticket, const std::string& file, glm::ivec2 size) override {
        // The page knows a picture by a number of its own, which fits its integers.
        const int id = static_cast<int>(nextId++ & 0x7fffffffu);
        tickets[id] = ticket;
        BrowserRasteriserStart(id, file.c_str(), size.x, size.y);
        return true;
    }

    std::optional<Answer> TakeAnswer() override {
        int id = 0;
        glm::ivec2 size{0};
        const int found = BrowserRasteriserNext(&id, &size.x, &size.y);
        if (found < 0) return std::nullopt;
        const auto ticket = tickets.extract(id);
        Answer answer{ticket.empty() ? 0 : ticket.mapped()};
        if (found > 0) {
            answer.bitmap = {size.x, size.y};
            answer.bitmap.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
        }
        constexpr int kLongestError = 200;
        std::string error(kLongestError, '\0');
        BrowserRasteriserTake(answer.bitmap.pixels.data(), error.data(), kLongestError);
        error.resize(std::char_traits<char>::length(error.c_str()));
        answer.error = error;
        return answer;
    }

    // A task of the page's own, queued behind whatever it has queued already.
    bool Later(std::function<void()> work) override {
        auto held = std::make_unique<std::function<void()>>(std::move(work));
        emscripten_async_call(
            [](void* handed) {
                const std::unique_ptr<std::function<void()>> taken(static_cast<std::function<void()>*>(handed));
                Log::Guarded([&] { (*taken)(); });
            },
            held.release(), 0);
        return true;
    }

private:
    unsigned nextId = 1;
    std::unordered_map<int, std::uint64_t> tickets;
};

}  // namespace

std::unique_ptr<OutsideRasteriser> MakeBrowserRasteriser() {
    if (!BrowserRasteriserReady()) return nullptr;
    BrowserRasteriserSetUp();
    return std::make_unique<BrowserRasteriser>();
}
#else
std::unique_ptr<OutsideRasteriser> MakeBrowserRasteriser() {
    return nullptr;
}
#endif

}  // namespace engine
