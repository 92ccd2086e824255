package quillora.makereport;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.List;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/** One print job: the folders, switches, the return read and the PDF written. */
public final class PrintJob {
    public static final int WRITE_OK = 0;
    public static final int WRITE_FAILED = 1;
    public static final int WRITE_NOTHING = 2;

    public static final int OPT_CLIENT_LETTER = 0x24;
    public static final int OPT_INVOICE = 0x08;
    public static final int OPT_FULL_SIN = 0x10;

    public static final int KIND_FORM = 0;
    public static final int KIND_SLIPS = 1;
    public static final int KIND_NOTES = 3;
    public static final int KIND_RESULT = 99;
    public static final int KIND_NOTHING_SELECTED = -1;
    public static final int RETURN_INFO_TYPE = 93;

    public static final String LETTER_NAME = "t1_clientletter_own";

    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outputFolder = "";
    private int options;
    private boolean header = true;
    private int condensed;
    private TemplateTables tables;
    private ReturnReader reader;
    private String returnPath = "";
    private String pdfPath = "";

    public void setPdfFolder(String s) { pdfFolder = s == null ? "" : s; }
    public void setXmlFolder(String s) { xmlFolder = s == null ? "" : s; }
    public void setOutputFolder(String s) { outputFolder = s == null ? "" : s; }
    public void setOptions(int o) { options = o; }
    public void setNoHeader() { header = false; }
    public void setCondensed(int c) { condensed = c; }
    public String pdfPath() { return pdfPath; }

    public void begin() {
        pdfPath = "";
    }

    /** The fonts live in the engine; making a report checks they load. */
    public void loadFonts() {
    }

    public void loadTables() {
        tables = new TemplateTables(xmlFolder);
    }

    public int read(String path) {
        returnPath = path == null ? "" : path;
        reader = new ReturnReader();
        int status = reader.read(returnPath);
        if (status == ReturnReader.READ_DAMAGED)
            System.err.println("print engine: " + returnPath + " is damaged: " + reader.damage());
        if (status != ReturnReader.READ_OK && status != ReturnReader.READ_NO_SPOUSE)
            reader = null;
        return status;
    }

    private List<ReturnEntry> selection(PersonRecord p, int kind, int id) {
        List<ReturnEntry> out = new ArrayList<>();
        switch (kind) {
        case KIND_FORM:
            if (id == 0) {
                out.addAll(p.forms);
                out.addAll(p.slips);
                out.addAll(p.notes);
            } else {
                for (ReturnEntry e : p.forms)
                    if (e.id == id)
                        out.add(e);
            }
            break;
        case KIND_SLIPS:
            for (ReturnEntry e : p.slips)
                if (id == 0 || e.id == id)
                    out.add(e);
            break;
        case KIND_NOTES:
            out.addAll(p.notes);
            break;
        case KIND_RESULT:
            for (ReturnEntry e : p.forms)
                if (e.type == RETURN_INFO_TYPE)
                    out.add(e);
            break;
        case KIND_NOTHING_SELECTED:
            out.addAll(p.forms);
            out.addAll(p.slips);
            out.addAll(p.notes);
            break;
        default:
            break;
        }
        return out;
    }

    /** The PDF's name: return base name, "_sp", "_c", "_f" id, ".pdf". */
    public static String outputName(String returnPath, boolean spouse, boolean condensed, int kind, int id) {
        String base = new File(returnPath).getName();
        int dot = base.lastIndexOf('.');
        if (dot > 0)
            base = base.substring(0, dot);
        return base + (spouse ? "_sp" : "") + (condensed ? "_c" : "") + (kind == KIND_FORM && id != 0 ? "_f" + id : "") + ".pdf";
    }

    public int write(int notOwnReturn, int kind, int id) {
        if (reader == null)
            return WRITE_NOTHING;
        if (tables == null)
            loadTables();
        PersonRecord p = notOwnReturn != 0 ? reader.spouse : reader.self;
        if (p.isEmpty())
            return WRITE_NOTHING;
        boolean compact = condensed != 0;
        List<ReturnEntry> entries = selection(p, compact ? KIND_FORM : kind, compact ? 0 : id);
        if (entries.isEmpty())
            return WRITE_NOTHING;
        File folder = new File(outputFolder.isEmpty() ? "." : outputFolder);
        if (!folder.isDirectory() && !folder.mkdirs())
            return WRITE_FAILED;
        File target = new File(folder, outputName(returnPath, notOwnReturn != 0, compact, kind, id));
        String sin = PdfReport.sinText(p.sinDigits(), (options & OPT_FULL_SIN) != 0);
        Path temp = null;
        try (PdfReport pdf = new PdfReport(compact, header, p.fullName(), sin, p.taxYear)) {
            if ((options & OPT_FULL_SIN) == 0) {
                pdf.maskSin(reader.self.sinDigits());
                pdf.maskSin(reader.spouse.sinDigits());
            }
            if (!compact && (options & OPT_CLIENT_LETTER) != 0)
                clientLetter(pdf, p);
            for (ReturnEntry e : entries)
                entry(pdf, e);
            if (compact)
                for (int i = 0; i < p.barcodeRecords.size(); ++i)
                    pdf.barcodePage(p.barcodeRecords.get(i), i + 1, p.barcodeRecords.size());
            if (!compact && (options & OPT_INVOICE) != 0)
                invoice(pdf, p);
            temp = Files.createTempFile(folder.toPath(), ".print", ".pdf");
            pdf.save(temp.toFile());
        } catch (IOException | RuntimeException e) {
            System.err.println("print engine: cannot write " + target + ": " + e);
            deleteQuietly(temp);
            return WRITE_FAILED;
        }
        try {
            Files.move(temp, target.toPath(), StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("print engine: cannot write " + target + ": " + e);
            deleteQuietly(temp);
            return WRITE_FAILED;
        }
        pdfPath = target.getPath();
        return WRITE_OK;
    }

    private static void deleteQuietly(Path p) {
        try {
            if (p != null)
                Files.deleteIfExists(p);
        } catch (IOException e) {
            // nothing more to do
        }
    }

    private void entry(PdfReport pdf, ReturnEntry e) throws IOException {
        switch (e.kind) {
        case ReturnEntry.FORM: {
            FormTemplate t = tables.formTemplate(e.type);
            String title = tables.formTitle(e.type);
            if (t != null && !t.title.isEmpty())
                title = t.title;
            pdf.title(tables.formName(e.type), title);
            pdf.fields(e.data, t, 0);
            break;
        }
        case ReturnEntry.SLIP:
            pdf.title(tables.slipName(e.type) + " slip", "");
            pdf.fields(e.data, null, 0);
            break;
        default:
            pdf.title("Note", "");
            pdf.fields(e.data, null, 0);
            break;
        }
    }

    // Line numbers of the T1 summary the letter quotes.
    private static final int TOTAL_INCOME = 15000;
    private static final int TAXABLE_INCOME = 26000;
    private static final int REFUND = 48400;
    private static final int BALANCE_OWING = 48500;

    private void clientLetter(PdfReport pdf, PersonRecord p) throws IOException {
        File custom = new File(pdfFolder, LETTER_NAME + ".pdf");
        if (!pdfFolder.isEmpty() && custom.isFile()) {
            pdf.appendPdf(custom);
            return;
        }
        pdf.newPage();
        pdf.title("Client letter", LocalDate.now().toString());
        String name = p.fullName().isEmpty() ? "client" : p.fullName();
        pdf.paragraph("Dear " + name + ",");
        List<String> paragraphs = letterParagraphs();
        if (paragraphs.isEmpty()) {
            paragraphs.add("Your " + p.taxYear + " income tax and benefit return is enclosed. Please review it, and sign the "
                    + "authorization form so that the return can be filed on your behalf.");
            paragraphs.add("Keep this copy of your return and your receipts for six years.");
        }
        for (String s : paragraphs)
            pdf.paragraph(s);
        ReturnEntry t1 = p.t1();
        if (t1 != null) {
            pdf.row(0, "Total income (line 15000)", PdfReport.formatAmount(t1.data.amount(TOTAL_INCOME)));
            pdf.row(0, "Taxable income (line 26000)", PdfReport.formatAmount(t1.data.amount(TAXABLE_INCOME)));
            double refund = t1.data.amount(REFUND), owing = t1.data.amount(BALANCE_OWING);
            if (refund >= 0.009)
                pdf.row(0, "Refund (line 48400)", PdfReport.formatAmount(refund));
            if (owing >= 0.009)
                pdf.row(0, "Balance owing (line 48500)", PdfReport.formatAmount(owing));
        }
        pdf.paragraph("");
        pdf.paragraph("Yours truly,");
        pdf.newPage();
    }

    // The paragraphs of the letter template fetched for this preparer: the
    // text of each "p" element of the XML file, in order.
    private List<String> letterParagraphs() {
        List<String> out = new ArrayList<>();
        File xml = new File(xmlFolder, LETTER_NAME + ".xml");
        if (xmlFolder.isEmpty() || !xml.isFile())
            return out;
        try {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            Element root = f.newDocumentBuilder().parse(xml).getDocumentElement();
            org.w3c.dom.NodeList ps = root.getElementsByTagName("p");
            for (int i = 0; i < ps.getLength(); ++i) {
                Node n = ps.item(i);
                String t = n.getTextContent().trim().replaceAll("\\s+", " ");
                if (!t.isEmpty())
                    out.add(t);
            }
        } catch (Exception e) {
            out.clear();
        }
        return out;
    }

    private void invoice(PdfReport pdf, PersonRecord p) throws IOException {
        pdf.newPage();
        pdf.title("Invoice", LocalDate.now().toString());
        pdf.row(0, "Client", p.fullName());
        pdf.row(0, "Service", "Preparation of the " + p.taxYear + " income tax and benefit return");
        pdf.row(0, "Forms and slips prepared", Integer.toString(p.forms.size() + p.slips.size()));
        pdf.row(0, "Amount due", "");
    }
}
