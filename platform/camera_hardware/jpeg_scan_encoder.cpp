// The encoder's JPEG engine: libjpeg-turbo with the integer DCT, 4:2:0
// sampling and the standard Huffman tables; only the scan is kept.
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/camera_hardware/camera_module.h"

namespace platform::camera_hardware {

// Compresses the image into memory with the caller's tables, then walks the JPEG's marker segments
// to the start of scan and returns what follows its header, without the end marker. The tables are
// in natural order; an image without pixels gives an empty result.
std::vector<uint8_t> EncodeScan(const Image& image, const uint16_t* luminance, const uint16_t* chrominance) {
    if (image.width <= 0 || image.height <= 0) return {};
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one itself, which is why it is released with free
    // at the end.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(image.width);
    cinfo.image_height = JDIMENSION(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Comes before the settings below, which it would otherwise overwrite.
    jpeg_set_defaults(&cinfo);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = FALSE;
    cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    unsigned int lum[64], chrom[64];
    for (int k = 0; k < 64; ++k) lum[k] = luminance[k], chrom[k] = chrominance[k];
    // Scale 100 keeps the entries as given; TRUE limits them to 255, as baseline requires.
    jpeg_add_quant_table(&cinfo, 0, lum, 100, TRUE);
    jpeg_add_quant_table(&cinfo, 1, chrom, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&image.rgb[size_t(cinfo.next_scanline) * size_t(image.width) * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::vector<uint8_t> scan;
    // Starts after the two bytes of the start marker.
    for (size_t i = 2; i + 4 <= size;) {
        if (out[i] != 0xFF) break;
        size_t length = size_t(out[i + 2]) << 8 | out[i + 3];
        if (out[i + 1] == 0xDA) {
            size_t start = i + 2 + length, end = size >= 2 ? size - 2 : size;
            if (start <= end) scan.assign(out + start, out + end);
            break;
        }
        // The length counts its own two bytes but not the marker: a length of 67 steps 69 bytes.
        i += 2 + length;
    }
    std::free(out);
    return scan;
}

}  // namespace platform::camera_hardware
