package a.b;

import java.io.File;

/**
 * A print engine for the bridge's tests: it has neither the page-header
 * switch nor the PDF name, and answers as the job asks it to. The return
 * file's name "read-N..." makes the read return N; selection kind 77 makes
 * the write return the form id; kind 66 makes the write throw.
 */
public class g6 {
    public g6() {
    }

    public void pdfTemplateFolder(String folder) {
    }

    public void xmlTemplateFolder(String folder) {
    }

    public void outputFolder(String folder) {
    }

    public void options(int word) {
    }

    public void beginJob() {
    }

    public void loadFonts() {
    }

    public void loadTemplateTables() {
    }

    public void condensed(int value) {
    }

    public int readReturn(String path) {
        String name = new File(path).getName();
        if (name.startsWith("read-")) {
            String digits = name.substring(5).replaceAll("[^0-9].*$", "");
            return digits.isEmpty() ? 0 : Integer.parseInt(digits);
        }
        return 0;
    }

    public int writePdf(int notOwnReturn, int kind, int formId) {
        if (kind == 66)
            throw new IllegalStateException("scripted failure while writing");
        return kind == 77 ? formId : 0;
    }
}
