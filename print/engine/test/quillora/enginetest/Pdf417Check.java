package quillora.enginetest;

import com.google.zxing.BinaryBitmap;
import com.google.zxing.DecodeHintType;
import com.google.zxing.NotFoundException;
import com.google.zxing.RGBLuminanceSource;
import com.google.zxing.Result;
import com.google.zxing.common.HybridBinarizer;
import com.google.zxing.pdf417.PDF417Reader;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.EnumMap;
import java.util.List;
import java.util.Map;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.rendering.ImageType;
import org.apache.pdfbox.rendering.PDFRenderer;
import quillora.makereport.PersonRecord;
import quillora.makereport.ReturnReader;

/**
 * Decodes the PDF417 symbols of a PDF's rendered pages and compares them, in
 * order, with the records of a person's barcode block in the return file.
 * Usage: Pdf417Check pdf-file return-file self|spouse
 */
public final class Pdf417Check {
    public static void main(String[] args) throws Exception {
        ReturnReader r = new ReturnReader();
        int status = r.read(args[1]);
        if (status != ReturnReader.READ_OK && status != ReturnReader.READ_NO_SPOUSE) {
            System.err.println("read status " + status);
            System.exit(1);
        }
        PersonRecord p = "spouse".equals(args[2]) ? r.spouse : r.self;
        List<String> expected = new ArrayList<>();
        for (byte[] b : p.barcodeRecords)
            expected.add(new String(b, StandardCharsets.ISO_8859_1));

        List<String> decoded = new ArrayList<>();
        Map<DecodeHintType, Object> hints = new EnumMap<>(DecodeHintType.class);
        hints.put(DecodeHintType.TRY_HARDER, Boolean.TRUE);
        try (PDDocument doc = PDDocument.load(new File(args[0]))) {
            PDFRenderer renderer = new PDFRenderer(doc);
            for (int i = 0; i < doc.getNumberOfPages(); ++i) {
                BufferedImage img = renderer.renderImageWithDPI(i, 200, ImageType.RGB);
                int[] pixels = img.getRGB(0, 0, img.getWidth(), img.getHeight(), null, 0, img.getWidth());
                BinaryBitmap bitmap = new BinaryBitmap(new HybridBinarizer(
                        new RGBLuminanceSource(img.getWidth(), img.getHeight(), pixels)));
                try {
                    Result[] found = new PDF417Reader().decodeMultiple(bitmap, hints);
                    for (Result res : found)
                        decoded.add(res.getText());
                } catch (NotFoundException e) {
                    // a page without a symbol
                }
            }
        }
        if (!decoded.equals(expected)) {
            System.err.println("decoded " + decoded.size() + " symbols, expected " + expected.size());
            for (int i = 0; i < Math.max(decoded.size(), expected.size()); ++i) {
                System.err.println("decoded:  " + (i < decoded.size() ? decoded.get(i) : "-"));
                System.err.println("expected: " + (i < expected.size() ? expected.get(i) : "-"));
            }
            System.exit(1);
        }
        System.out.println("ok " + decoded.size());
    }
}
