// WebGL 2 reads a length of 0 in bufferSubData as "everything from the start of the data on", so the emscripten
// binding's upload of nothing (which SDL's renderer makes for a frame that only clears) tries to copy the rest of the
// program's memory and is refused as a buffer overflow. An upload of nothing uploads nothing here.
var uploads = {
  glBufferSubData__sig: 'viiii',
  glBufferSubData: function(target, offset, size, data) {
    if (size > 0) GLctx.bufferSubData(target, offset, HEAPU8, data, size);
  },
};
// SDL reaches the GL functions by their other names.
uploads.emscripten_glBufferSubData = uploads.glBufferSubData;
uploads.emscripten_glBufferSubData__sig = uploads.glBufferSubData__sig;
mergeInto(LibraryManager.library, uploads);
