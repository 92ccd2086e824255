package quillora.makereport;

import com.google.zxing.BarcodeFormat;
import com.google.zxing.EncodeHintType;
import com.google.zxing.common.BitMatrix;
import com.google.zxing.pdf417.PDF417Writer;
import com.google.zxing.pdf417.encoder.Dimensions;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.EnumMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;
import org.apache.pdfbox.pdmodel.graphics.image.LosslessFactory;
import org.apache.pdfbox.pdmodel.graphics.image.PDImageXObject;

/** Lays out one person's printable return on letter pages. */
public final class PdfReport implements AutoCloseable {
    private static final float MARGIN = 50f;
    private static final float PAGE_W = PDRectangle.LETTER.getWidth();
    private static final float PAGE_H = PDRectangle.LETTER.getHeight();
    private static final long JULIAN_1970 = 2440588L;
    private static final java.util.Set<String> NO_ANSWER =
            new java.util.HashSet<>(java.util.Arrays.asList("", "none", "not answered", "not applicable"));

    private final PDDocument doc = new PDDocument();
    private final List<PDDocument> imported = new ArrayList<>();
    private final PDFont font;
    private final PDFont bold;
    private final float size;
    private final float leading;
    private final String headerLeft;
    private final String headerRight;
    private final boolean header;
    private final java.util.Set<String> maskedSins = new java.util.HashSet<>();
    private PDPageContentStream cs;
    private float y;
    private int pageNo;

    public PdfReport(boolean condensed, boolean header, String name, String sinText, int taxYear) throws IOException {
        font = loadFont("DejaVuSans.ttf");
        bold = loadFont("DejaVuSans-Bold.ttf");
        size = condensed ? 7f : 10f;
        leading = condensed ? 8.5f : 14f;
        this.header = header;
        headerLeft = name.isEmpty() ? "(no name)" : name;
        headerRight = (taxYear > 0 ? taxYear + " return" : "") + (sinText.isEmpty() ? "" : "   S.I.N. " + sinText);
    }

    private PDFont loadFont(String file) throws IOException {
        try (InputStream in = PdfReport.class.getResourceAsStream(file)) {
            if (in == null)
                throw new IOException("font " + file + " is missing from the engine");
            return PDType0Font.load(doc, in, true);
        }
    }

    /** "XXX XXX 789", or all nine digits grouped by three when full is set. */
    public static String sinText(String digits, boolean full) {
        if (digits.length() != 9)
            return digits;
        if (full)
            return digits.substring(0, 3) + " " + digits.substring(3, 6) + " " + digits.substring(6);
        return "XXX XXX " + digits.substring(6);
    }

    public static String formatAmount(double v) {
        DecimalFormat f = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.CANADA));
        return f.format(v);
    }

    /** S.I.N.s shown masked wherever a field holds one (the full-S.I.N. option off). */
    public void maskSin(String digits) {
        if (digits.length() == 9)
            maskedSins.add(digits);
    }

    // A text that is one of the masked S.I.N.s (blanks and hyphens aside), or
    // any S.I.N. field's value, is shown masked.
    private String shown(FieldValue f, String caption) {
        String v = formatValue(f);
        if (f.kind != FieldValue.TEXT || maskedSins.isEmpty())
            return v;
        String digits = v.replaceAll("[ -]", "");
        boolean sinField = caption != null && caption.toLowerCase(Locale.ROOT).contains("social insurance number");
        if (digits.matches("[0-9]{9}") && (maskedSins.contains(digits) || sinField))
            return sinText(digits, false);
        return v;
    }

    public static String formatValue(FieldValue f) {
        switch (f.kind) {
        case FieldValue.AMOUNT: return formatAmount(f.amount);
        case FieldValue.INT: return Long.toString(f.number);
        case FieldValue.FLAG: return f.number != 0 ? "Yes" : "No";
        case FieldValue.DATE: return f.number == 0 ? "" : LocalDate.ofEpochDay(f.number - JULIAN_1970).toString();
        case FieldValue.TEXT: return f.text;
        default: return "";
        }
    }

    // Characters the font cannot show become "?", control characters blanks.
    private String printable(PDFont f, String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(cp -> {
            if (Character.isISOControl(cp)) {
                out.append(' ');
                return;
            }
            String s = new String(Character.toChars(cp));
            try {
                f.encode(s);
                out.append(s);
            } catch (IOException | IllegalArgumentException e) {
                out.append('?');
            }
        });
        return out.toString();
    }

    private float width(PDFont f, float sz, String text) throws IOException {
        return f.getStringWidth(text) / 1000f * sz;
    }

    private void text(PDFont f, float sz, float x, float yy, String s) throws IOException {
        cs.beginText();
        cs.setFont(f, sz);
        cs.newLineAtOffset(x, yy);
        cs.showText(s);
        cs.endText();
    }

    private void endPage() throws IOException {
        if (cs != null) {
            cs.close();
            cs = null;
        }
    }

    public void newPage() throws IOException {
        endPage();
        PDPage page = new PDPage(PDRectangle.LETTER);
        doc.addPage(page);
        cs = new PDPageContentStream(doc, page);
        ++pageNo;
        y = PAGE_H - MARGIN;
        if (header) {
            text(bold, size + 1, MARGIN, y, printable(bold, headerLeft));
            String right = printable(font, headerRight);
            text(font, size, PAGE_W - MARGIN - width(font, size, right), y, right);
            y -= 6;
            cs.moveTo(MARGIN, y);
            cs.lineTo(PAGE_W - MARGIN, y);
            cs.stroke();
            y -= leading * 1.5f;
        }
    }

    private void ensure(float space) throws IOException {
        if (cs == null || y - space < MARGIN)
            newPage();
    }

    public void title(String main, String sub) throws IOException {
        ensure(leading * 4);
        y -= leading * 0.5f;
        text(bold, size + 3, MARGIN, y, printable(bold, main));
        y -= leading * 1.2f;
        if (sub != null && !sub.isEmpty()) {
            text(font, size, MARGIN, y, printable(font, clip(font, size, sub, PAGE_W - 2 * MARGIN)));
            y -= leading;
        }
        y -= leading * 0.3f;
    }

    private String clip(PDFont f, float sz, String s, float max) throws IOException {
        String p = printable(f, s);
        if (width(f, sz, p) <= max)
            return p;
        while (p.length() > 1 && width(f, sz, p + "...") > max)
            p = p.substring(0, p.length() - 1);
        return p + "...";
    }

    /** One row: caption on the left, value on the right (long texts wrap below). */
    public void row(float indent, String caption, String value) throws IOException {
        ensure(leading);
        float valueCol = PAGE_W - MARGIN - 150;
        String v = printable(font, value);
        boolean longValue = width(font, size, v) > 150;
        text(font, size, MARGIN + indent, y, clip(font, size, caption, (longValue ? PAGE_W - 2 * MARGIN : valueCol - MARGIN - 8) - indent));
        if (!longValue) {
            text(font, size, PAGE_W - MARGIN - width(font, size, v), y, v);
            y -= leading;
            return;
        }
        y -= leading;
        for (String line : wrap(v, PAGE_W - 2 * MARGIN - indent - 20)) {
            ensure(leading);
            text(font, size, MARGIN + indent + 20, y, line);
            y -= leading;
        }
    }

    /** Paragraph text, wrapped to the page width. */
    public void paragraph(String textValue) throws IOException {
        for (String line : wrap(printable(font, textValue), PAGE_W - 2 * MARGIN)) {
            ensure(leading);
            text(font, size, MARGIN, y, line);
            y -= leading;
        }
        y -= leading * 0.6f;
    }

    private List<String> wrap(String s, float max) throws IOException {
        List<String> lines = new ArrayList<>();
        StringBuilder cur = new StringBuilder();
        for (String word : s.split(" ")) {
            String tryLine = cur.length() == 0 ? word : cur + " " + word;
            if (cur.length() > 0 && width(font, size, tryLine) > max) {
                lines.add(cur.toString());
                cur = new StringBuilder(word);
            } else {
                cur = new StringBuilder(tryLine);
            }
        }
        if (cur.length() > 0)
            lines.add(cur.toString());
        return lines;
    }

    /** One entry's fields: captions from the template, else the field id. */
    public void fields(FieldBlock data, FormTemplate template, float indent) throws IOException {
        for (FieldValue f : data.fields) {
            // A choice prints its answer, the first choice included unless it
            // stands for no answer.
            String choice = template == null || f.kind != FieldValue.INT ? null : template.choice(f.id, f.number);
            if (choice != null && f.number == 0 && NO_ANSWER.contains(choice.trim().toLowerCase(Locale.ROOT)))
                continue;
            if (f.id == 0 || (!f.isPresent() && choice == null))
                continue;
            String caption = template == null ? null : template.caption(f.id);
            if (caption == null || caption.isEmpty())
                caption = Integer.toString(f.id);
            if (f.kind == FieldValue.TABLE) {
                FormTemplate cols = template == null ? null : template.columns.get(f.id);
                for (int r = 0; r < f.rows.size(); ++r) {
                    ensure(leading * 2);
                    text(bold, size, MARGIN + indent, y, clip(bold, size, caption + " [" + (r + 1) + "]", PAGE_W - 2 * MARGIN));
                    y -= leading;
                    fields(f.rows.get(r), cols, indent + 12);
                }
                continue;
            }
            if (template == null)
                row(indent, f.id + ": " + shown(f, null), "");
            else
                row(indent, caption, choice != null ? choice : shown(f, caption));
        }
    }

    /** A page with one PDF417 symbol holding the record's bytes. */
    public void barcodePage(byte[] record, int index, int count) throws IOException {
        newPage();
        text(bold, size + 3, MARGIN, y, "Barcode " + index + " of " + count);
        y -= leading * 2;
        Map<EncodeHintType, Object> hints = new EnumMap<>(EncodeHintType.class);
        hints.put(EncodeHintType.ERROR_CORRECTION, 2);
        hints.put(EncodeHintType.MARGIN, 2);
        hints.put(EncodeHintType.PDF417_DIMENSIONS, new Dimensions(2, 12, 3, 90));
        BitMatrix m;
        try {
            m = new PDF417Writer().encode(new String(record, StandardCharsets.ISO_8859_1), BarcodeFormat.PDF_417, 0, 0, hints);
        } catch (Exception e) {
            throw new IOException("barcode " + index + " cannot be made: " + e.getMessage(), e);
        }
        BufferedImage img = new BufferedImage(m.getWidth(), m.getHeight(), BufferedImage.TYPE_BYTE_BINARY);
        for (int yy = 0; yy < m.getHeight(); ++yy)
            for (int xx = 0; xx < m.getWidth(); ++xx)
                img.setRGB(xx, yy, m.get(xx, yy) ? 0xff000000 : 0xffffffff);
        PDImageXObject x = LosslessFactory.createFromImage(doc, img);
        float w = PAGE_W - 2 * MARGIN;
        float scale = Math.min(w / m.getWidth(), 3f);
        float h = m.getHeight() * scale;
        cs.drawImage(x, MARGIN, y - h, m.getWidth() * scale, h);
        y -= h + leading;
    }

    /** Appends every page of another PDF (kept open until this one is saved). */
    public void appendPdf(File file) throws IOException {
        endPage();
        PDDocument other = PDDocument.load(file);
        imported.add(other);
        for (PDPage p : other.getPages())
            doc.importPage(p);
        cs = null;
    }

    public int pageCount() {
        return doc.getNumberOfPages();
    }

    public void save(File file) throws IOException {
        endPage();
        doc.save(file);
    }

    @Override
    public void close() throws IOException {
        endPage();
        for (PDDocument d : imported)
            d.close();
        doc.close();
    }
}
