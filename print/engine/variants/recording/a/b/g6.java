package a.b;

import java.io.File;
import java.io.FileOutputStream;
import java.io.FileWriter;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.attribute.PosixFilePermission;

/**
 * A print engine for the print command's tests: it appends one line per call
 * to the file named by the environment variable QUILLORA_ENGINE_LOG and
 * writes a small PDF named after the return file into the output folder.
 *
 * A folder without the owner's write permission is refused (as it would be
 * for anyone but the superuser, who may be running the tests). A return file
 * whose name contains "write-fails" fails every write; one containing
 * "empty-pdf" leaves a PDF of 0 bytes.
 */
public class g6 {
    private static final String LOG = System.getenv("QUILLORA_ENGINE_LOG");
    private static final String PDF = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
        + "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        + "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]>>endobj\n"
        + "trailer<</Root 1 0 R>>\n%%EOF\n";

    private String output = "";
    private String returnPath = "";
    private String pdf;

    public g6() {
    }

    private static void log(String line) {
        if (LOG == null || LOG.isEmpty())
            return;
        try (FileWriter w = new FileWriter(LOG, StandardCharsets.UTF_8, true)) {
            w.write(line + "\n");
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    public void pdfTemplateFolder(String folder) {
    }

    public void xmlTemplateFolder(String folder) {
    }

    public void outputFolder(String folder) {
        output = folder;
        log("output " + folder);
    }

    public String pdfPath() {
        return pdf;
    }

    public void options(int word) {
        log("options " + word);
    }

    public void beginJob() {
    }

    public void loadFonts() {
    }

    public void noPageHeader() {
    }

    public void loadTemplateTables() {
    }

    public void condensed(int value) {
        log("condensed " + value);
    }

    public int readReturn(String path) {
        returnPath = path;
        log("read " + path);
        return 0;
    }

    private static boolean writable(File folder) {
        try {
            return folder.isDirectory()
                && Files.getPosixFilePermissions(folder.toPath()).contains(PosixFilePermission.OWNER_WRITE);
        } catch (IOException | UnsupportedOperationException e) {
            return folder.canWrite();
        }
    }

    public int writePdf(int notOwnReturn, int kind, int formId) {
        log("write " + notOwnReturn + " " + kind + " " + formId);
        String name = new File(returnPath).getName();
        File folder = new File(output);
        if (name.contains("write-fails") || !writable(folder))
            return 1;
        int dot = name.lastIndexOf('.');
        File file = new File(folder, (dot > 0 ? name.substring(0, dot) : name) + ".pdf");
        try (FileOutputStream out = new FileOutputStream(file)) {
            if (!name.contains("empty-pdf"))
                out.write(PDF.getBytes(StandardCharsets.US_ASCII));
        } catch (IOException e) {
            return 2;
        }
        pdf = file.getPath();
        return 0;
    }
}
