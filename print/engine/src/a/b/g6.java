package a.b;

import quillora.makereport.PrintJob;

/**
 * The engine's entry class as the program calls it through JNI. The build
 * renames its methods to the short names the program looks up (see the
 * renaming tool); the descriptors stay as written here.
 */
public class g6 {
    private final PrintJob job = new PrintJob();

    public g6() {
    }

    public void pdfTemplateFolder(String folder) { job.setPdfFolder(folder); }

    public void xmlTemplateFolder(String folder) { job.setXmlFolder(folder); }

    public void outputFolder(String folder) { job.setOutputFolder(folder); }

    public String pdfPath() { return job.pdfPath(); }

    public void options(int word) { job.setOptions(word); }

    public void beginJob() { job.begin(); }

    public void loadFonts() { job.loadFonts(); }

    public void noPageHeader() { job.setNoHeader(); }

    public void loadTemplateTables() { job.loadTables(); }

    public void condensed(int value) { job.setCondensed(value); }

    public int readReturn(String path) { return job.read(path); }

    public int writePdf(int notOwnReturn, int kind, int formId) { return job.write(notOwnReturn, kind, formId); }
}
