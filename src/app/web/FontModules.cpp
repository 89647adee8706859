// The font library's start, as the web page needs it. Its own start registers a reader for every kind of font it
// knows, and so brings all of their code into the download; the page ships one TrueType font, drawn unhinted
// (engine/text/Font.cpp), so it registers only what reads and draws that. Defining these here keeps the library's
// own start, and the readers it names, out of the program.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <array>

// The library's descriptions of its modules, each of which begins with the module's class, which is all that adding
// one takes; and its allocator, which its own start uses.
extern "C" {
extern const FT_Module_Class tt_driver_class;
extern const FT_Module_Class sfnt_module_class;
extern const FT_Module_Class ft_smooth_renderer_class;
extern const FT_Module_Class ft_raster1_renderer_class;
FT_Memory FT_New_Memory();
void FT_Done_Memory(FT_Memory memory);
}

namespace {

// The text drawing opens one library for the whole run.
FT_Memory opened = nullptr;

}  // namespace

extern "C" void FT_Add_Default_Modules(FT_Library library) {
    const std::array modules{&tt_driver_class, &sfnt_module_class, &ft_smooth_renderer_class,
                             &ft_raster1_renderer_class};
    for (const FT_Module_Class* module : modules) FT_Add_Module(library, module);
}

extern "C" FT_Error FT_Init_FreeType(FT_Library* library) {
    FT_Memory memory = FT_New_Memory();
    if (!memory) return FT_Err_Out_Of_Memory;
    const FT_Error error = FT_New_Library(memory, library);
    if (error) {
        FT_Done_Memory(memory);
        return error;
    }
    FT_Add_Default_Modules(*library);
    opened = memory;
    return FT_Err_Ok;
}

// Drawn unhinted, the font never has its hinting programs run, so the link hands the library this in place of its
// interpreter of them, which leaves the interpreter's code out of the program. Were it asked, the glyph would come
// unhinted, which is how the font is drawn anyway.
extern "C" FT_Error __wrap_TT_RunIns(void*) {  // NOLINT(bugprone-reserved-identifier)
    return FT_Err_Ok;
}

extern "C" FT_Error FT_Done_FreeType(FT_Library library) {
    if (!library) return FT_Err_Invalid_Library_Handle;
    FT_Done_Library(library);
    if (opened) FT_Done_Memory(opened);
    opened = nullptr;
    return FT_Err_Ok;
}
