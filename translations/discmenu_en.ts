<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="smith.Form2">
        <source></source>
        <translation>Menusmith</translation>
    </message>
    <message id="smith.Option1">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="smith.Option2">
        <source></source>
        <translation>Text Configuration</translation>
    </message>
    <message id="smith.Option3">
        <source></source>
        <translation>Icons</translation>
    </message>
    <message id="smith.Option4">
        <source></source>
        <translation>Database</translation>
    </message>
    <message id="smith.Option5">
        <source></source>
        <translation>Category set</translation>
    </message>
    <message id="smith.Command13">
        <source></source>
        <translation>Graphics</translation>
    </message>
    <message id="smith.Command25">
        <source></source>
        <translation>HELP</translation>
    </message>
    <message id="smith.Label28">
        <source></source>
        <translation>Tarsel Web Page</translation>
    </message>
    <message id="smith.Label15">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="smith.Command2">
        <source></source>
        <translation>New Project</translation>
    </message>
    <message id="smith.Command1">
        <source></source>
        <translation>Open Project</translation>
    </message>
    <message id="smith.Command10">
        <source></source>
        <translation>Save Project</translation>
    </message>
    <message id="smith.Command3">
        <source></source>
        <translation>Exit</translation>
    </message>
    <message id="smith.Command22">
        <source></source>
        <translation>Test menu</translation>
    </message>
    <message id="smith.Frame5">
        <source></source>
        <translation>Location of config.ini</translation>
    </message>
    <message id="smith.Label26">
        <source></source>
        <translation>Open config.ini or create a new one but remember to save it.</translation>
    </message>
    <message id="smith.Frame22">
        <source></source>
        <translation>Encoding of config.ini</translation>
    </message>
    <message id="smith.Frame7">
        <source></source>
        <translation>Title</translation>
    </message>
    <message id="smith.Frame9">
        <source></source>
        <translation>Introduction</translation>
    </message>
    <message id="smith.Frame8">
        <source></source>
        <translation>Text in the about box</translation>
    </message>
    <message id="smith.Frame23">
        <source></source>
        <translation>Menu language</translation>
    </message>
    <message id="smith.txtLanguageAuto">
        <source></source>
        <translation>Automatic</translation>
    </message>
    <message id="smith.txtLanguageIT">
        <source></source>
        <translation>Italian</translation>
    </message>
    <message id="smith.txtLanguageEN">
        <source></source>
        <translation>English</translation>
    </message>
    <message id="smith.Label27">
        <source></source>
        <translation>The menu must have the title, the introduction text and the text in the about box.</translation>
    </message>
    <message id="smith.Label25">
        <source></source>
        <translation>Select the graphic for the buttons and the default icon </translation>
    </message>
    <message id="smith.Label4">
        <source></source>
        <translation>Default Icon</translation>
    </message>
    <message id="smith.Label5">
        <source></source>
        <translation>Icon for Button 1</translation>
    </message>
    <message id="smith.Label12">
        <source></source>
        <translation>Icon for Button 1 pushed</translation>
    </message>
    <message id="smith.Label13">
        <source></source>
        <translation>Icon for Button 2</translation>
    </message>
    <message id="smith.Label14">
        <source></source>
        <translation>Icon for Button 2 pushed</translation>
    </message>
    <message id="smith.Frame10">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="smith.Command5">
        <source></source>
        <translation>Add</translation>
    </message>
    <message id="smith.Command4">
        <source></source>
        <translation>Modify</translation>
    </message>
    <message id="smith.Command6">
        <source></source>
        <translation>Delete</translation>
    </message>
    <message id="smith.Command7">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="smith.Command99">
        <source></source>
        <translation>CANCEL</translation>
    </message>
    <message id="smith.Frame13">
        <source></source>
        <translation>Description</translation>
    </message>
    <message id="smith.Label17">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="smith.Label18">
        <source></source>
        <translation>Description</translation>
    </message>
    <message id="smith.Label19">
        <source></source>
        <translation>Picture</translation>
    </message>
    <message id="smith.Frame14">
        <source></source>
        <translation>Button 1</translation>
    </message>
    <message id="smith.Label20">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="smith.Label23">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="smith.Label21">
        <source></source>
        <translation>Program</translation>
    </message>
    <message id="smith.Label24">
        <source></source>
        <translation>Program</translation>
    </message>
    <message id="smith.Label22">
        <source></source>
        <translation>Path</translation>
    </message>
    <message id="smith.LabelInstallWindows">
        <source></source>
        <translation>Program for Windows</translation>
    </message>
    <message id="smith.LabelInstallLinux">
        <source></source>
        <translation>Program for Linux</translation>
    </message>
    <message id="smith.LabelExtraWindows">
        <source></source>
        <translation>Program for Windows</translation>
    </message>
    <message id="smith.LabelExtraLinux">
        <source></source>
        <translation>Program for Linux</translation>
    </message>
    <message id="smith.tipSystemCommand">
        <source></source>
        <translation>Empty: this system uses the program above</translation>
    </message>
    <message id="smith.Frame15">
        <source></source>
        <translation>Button 2</translation>
    </message>
    <message id="smith.Label30">
        <source></source>
        <translation>category</translation>
    </message>
    <message id="smith.Check1">
        <source></source>
        <translation>Use Categories</translation>
    </message>
    <message id="smith.Label29">
        <source></source>
        <translation>Add New Category</translation>
    </message>
    <message id="smith.Command28">
        <source></source>
        <translation>ADD</translation>
    </message>
    <message id="smith.Command29">
        <source></source>
        <translation>Remove</translation>
    </message>
    <message id="smith.Command30">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="smith.Command31">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="smith.file">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="smith.nuovo">
        <source></source>
        <translation>New Project</translation>
    </message>
    <message id="smith.load">
        <source></source>
        <translation>Open Project</translation>
    </message>
    <message id="smith.save">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="smith.testamenu2">
        <source></source>
        <translation>Test menu</translation>
    </message>
    <message id="smith.esci">
        <source></source>
        <translation>Exit</translation>
    </message>
    <message id="smith.Progetto">
        <source></source>
        <translation>Project</translation>
    </message>
    <message id="smith.file2">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="smith.Configurazionetesto">
        <source></source>
        <translation>Text config</translation>
    </message>
    <message id="smith.icone">
        <source></source>
        <translation>Icons</translation>
    </message>
    <message id="smith.categorie">
        <source></source>
        <translation>Category set</translation>
    </message>
    <message id="smith.database">
        <source></source>
        <translation>Database</translation>
    </message>
    <message id="smith.AspettoGrafico">
        <source></source>
        <translation>Graphics</translation>
    </message>
    <message id="smith.Help">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="smith.Readme">
        <source></source>
        <translation>Readme</translation>
    </message>
    <message id="smith.Aboutbox">
        <source></source>
        <translation>About</translation>
    </message>
    <message id="smith.Emailme">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="smith.suggerimenti">
        <source></source>
        <translation>Suggestions</translation>
    </message>
    <message id="smith.WebPage">
        <source></source>
        <translation>Web Page</translation>
    </message>
    <message id="smith.Aggiornamenti">
        <source></source>
        <translation>Upgrade</translation>
    </message>
    <message id="smith.CheckDisc">
        <source></source>
        <translation>Check disc</translation>
    </message>
    <message id="smith.chkSeverity">
        <source></source>
        <translation>Severity</translation>
    </message>
    <message id="smith.chkApplication">
        <source></source>
        <translation>Application</translation>
    </message>
    <message id="smith.chkField">
        <source></source>
        <translation>Field</translation>
    </message>
    <message id="smith.chkReason">
        <source></source>
        <translation>Problem</translation>
    </message>
    <message id="smith.chkClose">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="smith.chk-error">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="smith.chk-warning">
        <source></source>
        <translation>Warning</translation>
    </message>
    <message id="smith.chk-info">
        <source></source>
        <translation>Note</translation>
    </message>
    <message id="smith.fldTitle">
        <source></source>
        <translation>Title</translation>
    </message>
    <message id="smith.fldWindowIcon">
        <source></source>
        <translation>Window icon</translation>
    </message>
    <message id="smith.fldInstallPicture">
        <source></source>
        <translation>Install button picture</translation>
    </message>
    <message id="smith.fldInstallPressed">
        <source></source>
        <translation>Install button picture, pressed</translation>
    </message>
    <message id="smith.fldExtraPicture">
        <source></source>
        <translation>Extra button picture</translation>
    </message>
    <message id="smith.fldExtraPressed">
        <source></source>
        <translation>Extra button picture, pressed</translation>
    </message>
    <message id="smith.fldIntro">
        <source></source>
        <translation>Introduction</translation>
    </message>
    <message id="smith.fldAbout">
        <source></source>
        <translation>About box text</translation>
    </message>
    <message id="smith.fldLanguage">
        <source></source>
        <translation>Menu language</translation>
    </message>
    <message id="smith.fldCodePage">
        <source></source>
        <translation>Encoding of config.ini</translation>
    </message>
    <message id="smith.fldCategoriesOn">
        <source></source>
        <translation>Categories on</translation>
    </message>
    <message id="smith.fldCategoryList">
        <source></source>
        <translation>Category list</translation>
    </message>
    <message id="smith.fldName">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="smith.fldDescription">
        <source></source>
        <translation>Description</translation>
    </message>
    <message id="smith.fldPicture">
        <source></source>
        <translation>Picture</translation>
    </message>
    <message id="smith.fldInstallCaption">
        <source></source>
        <translation>Install button text</translation>
    </message>
    <message id="smith.fldInstallCommand">
        <source></source>
        <translation>Install command</translation>
    </message>
    <message id="smith.fldFolder">
        <source></source>
        <translation>Folder</translation>
    </message>
    <message id="smith.fldExtraCaption">
        <source></source>
        <translation>Extra button text</translation>
    </message>
    <message id="smith.fldExtraCommand">
        <source></source>
        <translation>Extra command</translation>
    </message>
    <message id="smith.fldCategory">
        <source></source>
        <translation>Category</translation>
    </message>
    <message id="smith.fldInstallCommandWindows">
        <source></source>
        <translation>Install command for Windows</translation>
    </message>
    <message id="smith.fldInstallCommandLinux">
        <source></source>
        <translation>Install command for Linux</translation>
    </message>
    <message id="smith.fldExtraCommandWindows">
        <source></source>
        <translation>Extra command for Windows</translation>
    </message>
    <message id="smith.fldExtraCommandLinux">
        <source></source>
        <translation>Extra command for Linux</translation>
    </message>
    <message id="smith.fldBackground">
        <source></source>
        <translation>Background picture</translation>
    </message>
    <message id="smith.fldSplash">
        <source></source>
        <translation>Splash picture</translation>
    </message>
    <message id="smith.fldLine">
        <source></source>
        <translation>Line %1</translation>
    </message>
    <message id="smith.txtCheckSaveFirst">
        <source></source>
        <translation>The project has unsaved changes and the check reads the saved config.ini. Save first?</translation>
    </message>
    <message id="smith.PrepareDisc">
        <source></source>
        <translation>Prepare disc…</translation>
    </message>
    <message id="smith.pubSaveFirst">
        <source></source>
        <translation>The project has unsaved changes and the disc is made from the saved config.ini. Save first?</translation>
    </message>
    <message id="smith.pubChooseTarget">
        <source></source>
        <translation>Folder of the disc (config.ini is written there)</translation>
    </message>
    <message id="smith.pubNoConfig">
        <source></source>
        <translation>There is no config.ini in the folder &quot;%1&quot;.</translation>
    </message>
    <message id="smith.pubTargetOverlaps">
        <source></source>
        <translation>The disc folder &quot;%1&quot; can neither lie in the project nor hold it.</translation>
    </message>
    <message id="smith.pubNoRuntime">
        <source></source>
        <translation>The menu runtime was not found. Looked in: %1</translation>
    </message>
    <message id="smith.pubNoWindowsRuntime">
        <source></source>
        <translation>The menu for Windows (menu.exe) was not found. Looked in: %1</translation>
    </message>
    <message id="smith.pubSystems">
        <source></source>
        <translation>The disc is for: %1</translation>
    </message>
    <message id="smith.pubCopyingWindowsMenu">
        <source></source>
        <translation>Copying the menu for Windows: %1%</translation>
    </message>
    <message id="smith.pubNoXorriso">
        <source></source>
        <translation>The ISO image needs xorriso, which is not installed (Debian package &quot;xorriso&quot;).</translation>
    </message>
    <message id="smith.pubIsoInside">
        <source></source>
        <translation>The image &quot;%1&quot; cannot lie in the disc folder.</translation>
    </message>
    <message id="smith.pubCheckErrors">
        <source></source>
        <translation>The disc check found errors: the disc was not prepared.</translation>
    </message>
    <message id="smith.pubCannotMake">
        <source></source>
        <translation>The folder &quot;%1&quot; cannot be made.</translation>
    </message>
    <message id="smith.pubOtherConfig">
        <source></source>
        <translation>&quot;%1&quot; already holds another config.ini. Replace it?</translation>
    </message>
    <message id="smith.pubForceHint">
        <source></source>
        <translation>With --force the disc is prepared anyway.</translation>
    </message>
    <message id="smith.pubCopyFailed">
        <source></source>
        <translation>Copy failed: %1</translation>
    </message>
    <message id="smith.pubCopyingProject">
        <source></source>
        <translation>Copying the project: %1%</translation>
    </message>
    <message id="smith.pubCopyingRuntime">
        <source></source>
        <translation>Copying the menu runtime: %1%</translation>
    </message>
    <message id="smith.pubWritingIso">
        <source></source>
        <translation>Writing the ISO image %1</translation>
    </message>
    <message id="smith.pubKept">
        <source></source>
        <translation>%1 is in the project already: the author&apos;s own stays.</translation>
    </message>
    <message id="smith.pubIsoFailed">
        <source></source>
        <translation>The ISO image failed: %1</translation>
    </message>
    <message id="smith.pubDone">
        <source></source>
        <translation>The disc is ready in &quot;%1&quot;.</translation>
    </message>
    <message id="smith.pubStopped">
        <source></source>
        <translation>Preparing the disc was stopped: &quot;%1&quot; holds only the files copied so far.</translation>
    </message>
    <message id="smith.pubStop">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="smith.txtAttention">
        <source></source>
        <translation>Attention</translation>
    </message>
    <message id="smith.txtOpenOrCreate">
        <source></source>
        <translation>You must open or create the config.ini</translation>
    </message>
    <message id="smith.txtSelectConfig">
        <source></source>
        <translation>You must select the file config.ini</translation>
    </message>
    <message id="smith.txtOverwrite">
        <source></source>
        <translation>Do you want to overwrite the configuration?</translation>
    </message>
    <message id="smith.txtOverwriteTitle">
        <source></source>
        <translation>Overwrite</translation>
    </message>
    <message id="smith.txtConfigExists">
        <source></source>
        <translation>config.ini already exists in the selected folder. Do you want to reset the file? </translation>
    </message>
    <message id="smith.txtResetConfig">
        <source></source>
        <translation>Reset config.ini?</translation>
    </message>
    <message id="smith.txtUnsavedExit">
        <source></source>
        <translation>If the project has not been saved, all the changes will be lost. </translation>
    </message>
    <message id="smith.txtOpenConfig">
        <source></source>
        <translation>Open a config.ini file</translation>
    </message>
    <message id="smith.txtSaveConfig">
        <source></source>
        <translation>Save a config.ini file</translation>
    </message>
    <message id="smith.txtSelectExecute">
        <source></source>
        <translation>Select a file to execute</translation>
    </message>
    <message id="smith.txtExtraExecute">
        <source></source>
        <translation>The extra button runs:</translation>
    </message>
    <message id="smith.txtSelectZip">
        <source></source>
        <translation>Select a zip file</translation>
    </message>
    <message id="smith.txtSelectImage">
        <source></source>
        <translation>Select an image</translation>
    </message>
    <message id="smith.txtSelectIcon">
        <source></source>
        <translation>Select an icon</translation>
    </message>
    <message id="smith.tipPicture">
        <source></source>
        <translation>Click here to open a picture</translation>
    </message>
    <message id="smith.tipZip">
        <source></source>
        <translation>Select a ZIP file</translation>
    </message>
    <message id="smith.tipInternet">
        <source></source>
        <translation>Select a web address (E-mail,Web,ftp..)</translation>
    </message>
    <message id="smith.tipProgram">
        <source></source>
        <translation>Select an Executable file (EXE,COM,BAT...)</translation>
    </message>
    <message id="smith.tipAnyFile">
        <source></source>
        <translation>Select any file (gif, wav, mid, doc, txt, jpg, *.* ...)</translation>
    </message>
    <message id="smith.txtCancelCaps">
        <source></source>
        <translation>CANCEL</translation>
    </message>
    <message id="smith.txtInternetHint">
        <source></source>
        <translation>Type an e-mail address, a web page to visit or a file on an FTP server</translation>
    </message>
    <message id="smith.txtWebAddress">
        <source></source>
        <translation>Web Address (http)</translation>
    </message>
    <message id="smith.txtFtp">
        <source></source>
        <translation>FTP</translation>
    </message>
    <message id="smith.txtEmail">
        <source></source>
        <translation>E-MAIL</translation>
    </message>
    <message id="smith.txtCancel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="smith.txtDesignerHint">
        <source></source>
        <translation>Click on an object (buttons, pictures, background) to select it; then drag it with the mouse, or use the arrows of the modificator to stretch or move it.</translation>
    </message>
    <message id="smith.txtRestoreQuestion">
        <source></source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message id="smith.txtAttention2">
        <source></source>
        <translation>Attention </translation>
    </message>
    <message id="smith.txtRestoreTitle">
        <source></source>
        <translation>Restore factory settings</translation>
    </message>
    <message id="smith.txtPushButton1">
        <source></source>
        <translation>Push-button 1</translation>
    </message>
    <message id="smith.txtPushButton2">
        <source></source>
        <translation>Push-button 2</translation>
    </message>
    <message id="smith.txtPushButton3">
        <source></source>
        <translation>Push-button 3</translation>
    </message>
    <message id="smith.txtTextBox">
        <source></source>
        <translation>Text box</translation>
    </message>
    <message id="smith.txtDefaultImage">
        <source></source>
        <translation>Default image</translation>
    </message>
    <message id="smith.txtList">
        <source></source>
        <translation>List</translation>
    </message>
    <message id="smith.txtLogoImage">
        <source></source>
        <translation>Logo Image</translation>
    </message>
    <message id="smith.txtMainWindow">
        <source></source>
        <translation>Main window</translation>
    </message>
    <message id="smith.txtNone">
        <source></source>
        <translation>None</translation>
    </message>
    <message id="smith.txtUp">
        <source></source>
        <translation>UP</translation>
    </message>
    <message id="smith.txtDown">
        <source></source>
        <translation>DOWN</translation>
    </message>
    <message id="smith.txtGridSize">
        <source></source>
        <translation>Grid Size</translation>
    </message>
    <message id="smith.txtObjectSelected">
        <source></source>
        <translation>Object Selected</translation>
    </message>
    <message id="smith.txtSizePosition">
        <source></source>
        <translation>Size and Position</translation>
    </message>
    <message id="smith.txtOk">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="smith.txtBackgroundImage">
        <source></source>
        <translation>Background image</translation>
    </message>
    <message id="smith.txtFontColor">
        <source></source>
        <translation>Font color</translation>
    </message>
    <message id="smith.txtBackColor">
        <source></source>
        <translation>Back color</translation>
    </message>
    <message id="smith.txtBackgroundColors">
        <source></source>
        <translation>Background + Colors</translation>
    </message>
    <message id="smith.txtSelectBackground">
        <source></source>
        <translation>Select a background picture</translation>
    </message>
    <message id="smith.txtReadFailed">
        <source></source>
        <translation>config.ini cannot be opened.</translation>
    </message>
    <message id="smith.txtWriteFailed">
        <source></source>
        <translation>config.ini was not saved.</translation>
    </message>
    <message id="smith.txtCreateFailed">
        <source></source>
        <translation>config.ini cannot be created.</translation>
    </message>
    <message id="smith.txtMenuMissing">
        <source></source>
        <translation>The menu program was not found.</translation>
    </message>
    <message id="smith.txtMenuNotStarted">
        <source></source>
        <translation>The menu program did not start.</translation>
    </message>
    <message id="smith.txtNotConfig">
        <source></source>
        <translation>The file &quot;%1&quot; holds no line of a config.ini: it may not be a config.ini at all. If you open it and then save, its content will be replaced. Open it anyway?</translation>
    </message>
    <message id="smith.txtProblemNotFound">
        <source></source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message id="smith.txtProblemFolderNotFound">
        <source></source>
        <translation>The folder of &quot;%1&quot; does not exist.</translation>
    </message>
    <message id="smith.txtProblemIsFolder">
        <source></source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message id="smith.txtProblemReadDenied">
        <source></source>
        <translation>You are not allowed to read &quot;%1&quot;.</translation>
    </message>
    <message id="smith.txtProblemWriteDenied">
        <source></source>
        <translation>&quot;%1&quot; is write-protected, and its folder does not allow replacing it.</translation>
    </message>
    <message id="smith.txtProblemFolderWriteDenied">
        <source></source>
        <translation>No file may be created in the folder of &quot;%1&quot;.</translation>
    </message>
    <message id="smith.txtProblemDiskFull">
        <source></source>
        <translation>The disk is full: &quot;%1&quot; was left as it was.</translation>
    </message>
    <message id="smith.txtProblemReadFailed">
        <source></source>
        <translation>The system could not read &quot;%1&quot;.</translation>
    </message>
    <message id="smith.txtProblemWriteFailed">
        <source></source>
        <translation>The system could not write &quot;%1&quot;: the file was left as it was.</translation>
    </message>
    <message id="smith.txtFieldGeneral">
        <source></source>
        <translation>The field %1</translation>
    </message>
    <message id="smith.txtFieldApp">
        <source></source>
        <translation>Field %1 of application %2</translation>
    </message>
    <message id="smith.txtFieldLayout">
        <source></source>
        <translation>The layout section</translation>
    </message>
    <message id="smith.txtValueUnencodable">
        <source></source>
        <translation>%1 holds the character &quot;%2&quot;, which config.ini cannot store.</translation>
    </message>
    <message id="smith.txtAskUtf8">
        <source></source>
        <translation>Save config.ini in UTF-8, which holds every character? Older menus show texts that are not in Windows-1252 garbled.</translation>
    </message>
    <message id="smith.txtValueLineBreak">
        <source></source>
        <translation>%1 holds a line break, which config.ini cannot store.</translation>
    </message>
    <message id="smith.filterAnyFile">
        <source></source>
        <translation>All files (*.htm, *.gif, *.avi, *.wav, *.*)|*.*</translation>
    </message>
    <message id="smith.filterProgram">
        <source></source>
        <translation>Executable files (*.exe)|*.exe|Zip Files (*.zip)|*.zip|All files (*.*)|*.*</translation>
    </message>
    <message id="smith.filterZip">
        <source></source>
        <translation>Zip files (*.zip)|*.zip|Executable files (*.exe)|*.exe|All files (*.*)|*.*</translation>
    </message>
    <message id="smith.filterImage">
        <source></source>
        <translation>Bitmaps (*.bmp)|*.bmp|GIF (*.gif)|*.gif|Jpeg (*.jpg)|*.jpg|Metafiles (*.wmf,*.emf)|*.wmf;*.emf|Icons (*.ico,*.cur)|*.ico;*.cur|All files (*.*)|*.*</translation>
    </message>
    <message id="smith.filterIcon">
        <source></source>
        <translation>Icons (*.ico,*.cur)|*.ico;*.cur|Bitmaps (*.bmp)|*.bmp|GIF (*.gif)|*.gif|Jpeg (*.jpg)|*.jpg|Metafiles (*.wmf,*.emf)|*.wmf;*.emf|All files (*.*)|*.*</translation>
    </message>
    <message id="smith.filterBackground">
        <source></source>
        <translation>Bitmaps (*.bmp)|*.bmp|GIF (*.gif)|*.gif|Jpeg (*.jpg)|*.jpg|Metafiles (*.wmf,*.emf)|*.wmf;*.emf|Icons (*.ico,*.cur)|*.ico;*.cur|All files (*.*)|*.*</translation>
    </message>
    <message id="smith.filterOpenConfig">
        <source></source>
        <translation>File config.ini|config.ini</translation>
    </message>
    <message id="smith.filterSaveConfig">
        <source></source>
        <translation>file config.ini|config.ini</translation>
    </message>
    <message id="smith.tipMoveUp">
        <source></source>
        <translation>Move up</translation>
    </message>
    <message id="smith.tipMoveDown">
        <source></source>
        <translation>Move down</translation>
    </message>
    <message id="smith.impTitle">
        <source></source>
        <translation>Copy into the project</translation>
    </message>
    <message id="smith.impAsk">
        <source></source>
        <translation>%1 is outside the project folder and would be missing on the disc. Copy it into the project, into this subfolder (empty for the project folder itself):</translation>
    </message>
    <message id="smith.impBadFolder">
        <source></source>
        <translation>The subfolder &quot;%1&quot; must stay inside the project: no &quot;..&quot;, no full path and none of the characters : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="smith.impReplace">
        <source></source>
        <translation>The project already holds &quot;%1&quot;, which differs from the chosen file. Replace it?</translation>
    </message>
    <message id="smith.impFolderFailed">
        <source></source>
        <translation>The folder &quot;%1&quot; cannot be made: the file was not copied.</translation>
    </message>
    <message id="smith.impCopyFailed">
        <source></source>
        <translation>%1 was not copied into the project. %2</translation>
    </message>
    <message id="smith.Modifica">
        <source></source>
        <translation>Edit</translation>
    </message>
    <message id="smith.mnuUndo">
        <source></source>
        <translation>Undo</translation>
    </message>
    <message id="smith.mnuUndoStep">
        <source></source>
        <translation>Undo: %1</translation>
    </message>
    <message id="smith.mnuRedo">
        <source></source>
        <translation>Redo</translation>
    </message>
    <message id="smith.mnuRedoStep">
        <source></source>
        <translation>Redo: %1</translation>
    </message>
    <message id="smith.hisSetting">
        <source></source>
        <translation>change of %1</translation>
    </message>
    <message id="smith.hisLayout">
        <source></source>
        <translation>change of the layout</translation>
    </message>
    <message id="smith.hisAddRecord">
        <source></source>
        <translation>adding an application</translation>
    </message>
    <message id="smith.hisChangeRecord">
        <source></source>
        <translation>change of the application &quot;%1&quot;</translation>
    </message>
    <message id="smith.hisDeleteRecord">
        <source></source>
        <translation>deleting the application &quot;%1&quot;</translation>
    </message>
    <message id="smith.hisMoveRecord">
        <source></source>
        <translation>moving the application &quot;%1&quot;</translation>
    </message>
    <message id="smith.hisAddCategory">
        <source></source>
        <translation>adding the category &quot;%1&quot;</translation>
    </message>
    <message id="smith.hisRenameCategory">
        <source></source>
        <translation>renaming the category &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message id="smith.hisRemoveCategory">
        <source></source>
        <translation>removing the category &quot;%1&quot;</translation>
    </message>
    <message id="smith.hisMoveCategory">
        <source></source>
        <translation>moving the category &quot;%1&quot;</translation>
    </message>
    <message id="smith.stsRecordDeleted">
        <source></source>
        <translation>Deleted the application &quot;%1&quot; — Ctrl+Z brings it back</translation>
    </message>
    <message id="smith.stsCategoryRemoved">
        <source></source>
        <translation>Removed the category &quot;%1&quot; — Ctrl+Z brings it back</translation>
    </message>
    <message id="smith.stsSaved">
        <source></source>
        <translation>Saved %1</translation>
    </message>
    <message id="smith.txtSaveChanges">
        <source></source>
        <translation>Save the changes?</translation>
    </message>
    <message id="smith.txtTestSaveFirst">
        <source></source>
        <translation>The project has unsaved changes and menu reads the saved config.ini. Save first?</translation>
    </message>
    <message id="smith.txtNewFileLine">
        <source></source>
        <translation>New config.ini file created on %1</translation>
    </message>
    <message id="smith.saveAs">
        <source></source>
        <translation>Save As...</translation>
    </message>
    <message id="smith.mnuRecent">
        <source></source>
        <translation>Recent projects</translation>
    </message>
    <message id="smith.txtSaveAsTitle">
        <source></source>
        <translation>Save the project as</translation>
    </message>
    <message id="smith.txtSaveAsCopy">
        <source></source>
        <translation>The project names these files of its folder:
%1
Copy them to the new folder?</translation>
    </message>
    <message id="smith.txtSaveAsReplace">
        <source></source>
        <translation>&quot;%1&quot; already exists and differs. Replace it?</translation>
    </message>
    <message id="smith.Label31">
        <source></source>
        <translation>Logo (logo.bmp in the project folder)</translation>
    </message>
    <message id="smith.LogoPicker">
        <source></source>
        <translation>Choose...</translation>
    </message>
    <message id="smith.txtSelectLogo">
        <source></source>
        <translation>Select the logo</translation>
    </message>
    <message id="smith.txtLogoReplace">
        <source></source>
        <translation>The project folder already holds %1. Replace it with the chosen logo?</translation>
    </message>
    <message id="smith.txtLogoUnreadable">
        <source></source>
        <translation>&quot;%1&quot; is not a picture that can be read: the logo was not changed.</translation>
    </message>
    <message id="smith.txtLogoFailed">
        <source></source>
        <translation>The logo was not written. %1</translation>
    </message>
    <message id="smith.pckPicture">
        <source></source>
        <translation>Browse...</translation>
    </message>
    <message id="smith.pckProgram">
        <source></source>
        <translation>Program...</translation>
    </message>
    <message id="smith.pckZip">
        <source></source>
        <translation>Zip...</translation>
    </message>
    <message id="smith.pckDocument">
        <source></source>
        <translation>Document...</translation>
    </message>
    <message id="smith.pckInternet">
        <source></source>
        <translation>Internet...</translation>
    </message>
    <message id="smith.RenameCategory">
        <source></source>
        <translation>Rename</translation>
    </message>
    <message id="smith.txtRenameCategory">
        <source></source>
        <translation>New name of the category &quot;%1&quot;:</translation>
    </message>
    <message id="smith.Form4">
        <source></source>
        <translation>INTERNET SHORTCUT</translation>
    </message>
    <message id="smith.mnuImportFolder">
        <source></source>
        <translation>Import a folder...</translation>
    </message>
    <message id="smith.txtImportFolder">
        <source></source>
        <translation>Choose the folder to import</translation>
    </message>
    <message id="smith.frmImportFolder">
        <source></source>
        <translation>Import a folder</translation>
    </message>
    <message id="smith.impListHint">
        <source></source>
        <translation>Each ticked file becomes an application, with the name and category given.</translation>
    </message>
    <message id="smith.impColumnName">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="smith.impColumnCategory">
        <source></source>
        <translation>Category</translation>
    </message>
    <message id="smith.impColumnFile">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="smith.impTickAll">
        <source></source>
        <translation>Tick all</translation>
    </message>
    <message id="smith.impTickNone">
        <source></source>
        <translation>Untick all</translation>
    </message>
    <message id="smith.impCancel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="smith.impNothingFound">
        <source></source>
        <translation>The folder %1 holds no files to import.</translation>
    </message>
    <message id="smith.impAskMany">
        <source></source>
        <translation>%1 files are outside the project folder and would be missing on the disc. Copy them into the project, into this subfolder (empty for the project folder itself):</translation>
    </message>
    <message id="smith.hisImportRecords">
        <source></source>
        <translation>importing %1 applications</translation>
    </message>
    <message id="smith.hisSortRecords">
        <source></source>
        <translation>sorting the applications by name</translation>
    </message>
    <message id="smith.tipRecordFilter">
        <source></source>
        <translation>Find by name, description or command</translation>
    </message>
    <message id="smith.CommandSortRecords">
        <source></source>
        <translation>Sort by name</translation>
    </message>
    <message id="check.missing-file">
        <source></source>
        <translation>%1 is not on the disc</translation>
    </message>
    <message id="check.case-only-match">
        <source></source>
        <translation>%1 exists only as %2: it works here, it fails on a case-sensitive copy</translation>
    </message>
    <message id="check.zip-unreadable">
        <source></source>
        <translation>%1 is not a readable zip archive</translation>
    </message>
    <message id="check.zip-unsafe-member">
        <source></source>
        <translation>%1: the member &quot;%2&quot; would be refused when unzipped (%3)</translation>
    </message>
    <message id="check.zip-damaged">
        <source></source>
        <translation>%1 is damaged or has data before it that is no zip: the unzip window extracts what it can read and reports an error</translation>
    </message>
    <message id="check.picture-unreadable">
        <source></source>
        <translation>%1 exists but does not load as a picture</translation>
    </message>
    <message id="check.unknown-category">
        <source></source>
        <translation>its category &quot;%1&quot; is not one of the categories: the menu never shows it</translation>
    </message>
    <message id="check.uncategorised">
        <source></source>
        <translation>it has no category yet (n/a): while categories are on the menu does not list it</translation>
    </message>
    <message id="check.no-categories">
        <source></source>
        <translation>categories are on but none is listed: the menu shows no application</translation>
    </message>
    <message id="check.control-outside-window">
        <source></source>
        <translation>%1 lies wholly outside the window</translation>
    </message>
    <message id="check.window-too-small">
        <source></source>
        <translation>the window (%1 × %2) is smaller than its menu bar</translation>
    </message>
    <message id="check.unencodable-value">
        <source></source>
        <translation>the value holds a character that config.ini cannot store: %1</translation>
    </message>
    <message id="check.utf8-value">
        <source></source>
        <translation>the value is written in UTF-8: the menu would show &quot;%1&quot; (config.ini is Windows-1252)</translation>
    </message>
    <message id="check.windows-only">
        <source></source>
        <translation>%1 only runs on Windows: for Linux this button needs a command of its own</translation>
    </message>
    <message id="check.linux-only">
        <source></source>
        <translation>%1 only runs on Linux: for Windows this button needs a command of its own</translation>
    </message>
    <message id="check.no-shebang">
        <source></source>
        <translation>%1 is a script without a #! line: it does not start</translation>
    </message>
    <message id="check.exec-bit">
        <source></source>
        <translation>%1 needs its execute bit, which this copy lacks and media such as FAT or ISO 9660 do not keep</translation>
    </message>
    <message id="check.window-too-large">
        <source></source>
        <translation>the window (%1 × %2) is larger than 1024 × 768: small laptop screens and projectors cut it</translation>
    </message>
    <message id="check.controls-overlap">
        <source></source>
        <translation>%1 and %2 overlap</translation>
    </message>
    <message id="check.duplicate-name">
        <source></source>
        <translation>it has the same name as application %1</translation>
    </message>
    <message id="check.empty-name">
        <source></source>
        <translation>the application has no name</translation>
    </message>
    <message id="check.long-description">
        <source></source>
        <translation>the description (%1 characters) is longer than the text panel shows (about %2)</translation>
    </message>
    <message id="check.look-alike-tag">
        <source></source>
        <translation>&quot;%1&quot; looks like a tag but is none: the menu ignores the line</translation>
    </message>
    <message id="check.unnamed-file">
        <source></source>
        <translation>nothing names %1</translation>
    </message>
    <message id="check.disc-too-large">
        <source></source>
        <translation>the disc holds %1 MB, more than a %2 (%3 MB)</translation>
    </message>
    <message id="check.outside-disc">
        <source></source>
        <translation>%1 is not on the disc: it will be missing on the end user&apos;s machine</translation>
    </message>
    <message id="check.system-command">
        <source></source>
        <translation>%1 is not on the disc: it relies on a command of the end user&apos;s system</translation>
    </message>
    <message id="check.no-applications">
        <source></source>
        <translation>the disc has no application: the menu&apos;s list stays empty</translation>
    </message>
    <message id="check.no-title">
        <source></source>
        <translation>the disc has no title: the menu&apos;s window shows none</translation>
    </message>
    <message id="check.label-error">
        <source></source>
        <translation>ERROR</translation>
    </message>
    <message id="check.label-warning">
        <source></source>
        <translation>WARNING</translation>
    </message>
    <message id="check.label-info">
        <source></source>
        <translation>INFO</translation>
    </message>
    <message id="check.label-app">
        <source></source>
        <translation>application %1 &quot;%2&quot;</translation>
    </message>
    <message id="check.summary">
        <source></source>
        <translation>%1 errors, %2 warnings, %3 notes</translation>
    </message>
    <message id="check.clean">
        <source></source>
        <translation>No problems: the disc is ready.</translation>
    </message>
    <message id="check.unreadable-config">
        <source></source>
        <translation>config.ini cannot be read: %1</translation>
    </message>
    <message id="menu.explore">
        <source></source>
        <translation>Explore</translation>
    </message>
    <message id="menu.aboutCredit">
        <source></source>
        <translation>This application has been made with Tarsel Freeware. For further information please e-mail the author or visit the web page</translation>
    </message>
    <message id="menu.notFound">
        <source></source>
        <translation>&quot;%1&quot; cannot be opened: it does not exist.</translation>
    </message>
    <message id="menu.windowsProgram">
        <source></source>
        <translation>&quot;%1&quot; is a Windows program: it cannot be started on this system.</translation>
    </message>
    <message id="menu.notAProgram">
        <source></source>
        <translation>&quot;%1&quot; cannot be started: it is not a program this system can run.</translation>
    </message>
    <message id="menu.noApplication">
        <source></source>
        <translation>&quot;%1&quot; cannot be opened: no application is set to open it.</translation>
    </message>
    <message id="menu.cannotStart">
        <source></source>
        <translation>&quot;%1&quot; cannot be started: the system refused to start it.</translation>
    </message>
    <message id="search.placeholder">
        <source></source>
        <translation>Search by name or description</translation>
    </message>
    <message id="search.name">
        <source></source>
        <translation>Search for an application</translation>
    </message>
    <message id="search.description">
        <source></source>
        <translation>Filters the list as you type: the arrow keys choose, Enter installs, Escape closes the search.</translation>
    </message>
    <message id="unzip.locationCaption">
        <source></source>
        <translation>Location of zip file</translation>
    </message>
    <message id="unzip.extractionCaption">
        <source></source>
        <translation>Extraction path</translation>
    </message>
    <message id="unzip.replacePromptBefore">
        <source></source>
        <translation>Overwrite</translation>
    </message>
    <message id="unzip.replacePromptTitle">
        <source></source>
        <translation>VBUnZip32 - File Already Exists!</translation>
    </message>
    <message id="unzip.errorBefore">
        <source></source>
        <translation>Error: </translation>
    </message>
    <message id="unzip.errorAfter">
        <source></source>
        <translation> Click OK to continue.</translation>
    </message>
    <message id="unzip.commentLabel">
        <source></source>
        <translation>Comment         : </translation>
    </message>
    <message id="unzip.compressedSizeLabel">
        <source></source>
        <translation>Total Size Comp : </translation>
    </message>
    <message id="unzip.uncompressedSizeLabel">
        <source></source>
        <translation>Total Size      : </translation>
    </message>
    <message id="unzip.compressionFactorLabel">
        <source></source>
        <translation>Compress Factor : %</translation>
    </message>
    <message id="unzip.memberCountLabel">
        <source></source>
        <translation>Num Of Members  : </translation>
    </message>
    <message id="unzip.stopCaption">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="unzip.stopQuestion">
        <source></source>
        <translation>Stop the extraction? The file being written is removed; the files already written stay.</translation>
    </message>
    <message id="unzip.stoppedLine">
        <source></source>
        <translation>Extraction stopped. Files written: %1</translation>
    </message>
    <message id="unzip.result1">
        <source></source>
        <translation>Some files could not be extracted.</translation>
    </message>
    <message id="unzip.result2">
        <source></source>
        <translation>Some files were refused: they would have landed outside the folder, or were links.</translation>
    </message>
    <message id="unzip.result3">
        <source></source>
        <translation>The file is not a zip archive.</translation>
    </message>
    <message id="unzip.result4">
        <source></source>
        <translation>The archive cannot be found or opened.</translation>
    </message>
    <message id="unzip.result5">
        <source></source>
        <translation>Not enough free space on the disk.</translation>
    </message>
    <message id="unzip.result6">
        <source></source>
        <translation>The extraction could not start.</translation>
    </message>
    <message id="unzip.result7">
        <source></source>
        <translation>The extraction was stopped.</translation>
    </message>
    <message id="unzip.result8">
        <source></source>
        <translation>No file matches.</translation>
    </message>
    <message id="unzip.result9">
        <source></source>
        <translation>Archive refused: several entries share the same data (zip bomb). Nothing was written.</translation>
    </message>
    <message id="unzip.result10">
        <source></source>
        <translation>The archive is damaged: the readable files were extracted, the damaged ones left out.</translation>
    </message>
    <message id="unzip.messagesName">
        <source></source>
        <translation>Messages</translation>
    </message>
    <message id="face.categories">
        <source></source>
        <translation>Category</translation>
    </message>
    <message id="face.applications">
        <source></source>
        <translation>Applications</translation>
    </message>
    <message id="face.description">
        <source></source>
        <translation>Description</translation>
    </message>
    <message id="face.install">
        <source></source>
        <translation>Install</translation>
    </message>
    <message id="face.explore">
        <source></source>
        <translation>Explore</translation>
    </message>
    <message id="face.extra">
        <source></source>
        <translation>More</translation>
    </message>
    <message id="face.pictureButton">
        <source></source>
        <translation>Button with a picture</translation>
    </message>
    <message id="face.appPicture">
        <source></source>
        <translation>Picture of the chosen application</translation>
    </message>
    <message id="face.logo">
        <source></source>
        <translation>Logo</translation>
    </message>
    <message id="designer.gridNotANumber">
        <source></source>
        <translation>The grid size must be a number.</translation>
    </message>
    <message id="designer.valuesClamped">
        <source></source>
        <translation>Some positions or sizes were outside the range the file can hold (-32768 to 32767) and have been brought within it.</translation>
    </message>
    <message id="designer.pictureNotLoaded">
        <source></source>
        <translation>The chosen file is not a picture: the background stays as it was.</translation>
    </message>
    <message id="modificator.Form3">
        <source></source>
        <translation>Modificator</translation>
    </message>
    <message id="modificator.Frame1">
        <source></source>
        <translation>Size and Position</translation>
    </message>
    <message id="modificator.Label1">
        <source></source>
        <translation>Grid points:</translation>
    </message>
    <message id="modificator.Label6">
        <source></source>
        <translation>Grid Size</translation>
    </message>
    <message id="modificator.Label4">
        <source></source>
        <translation>POSITION</translation>
    </message>
    <message id="modificator.Command1">
        <source></source>
        <translation>UP</translation>
    </message>
    <message id="modificator.Command2">
        <source></source>
        <translation>DOWN</translation>
    </message>
    <message id="modificator.Command3">
        <source></source>
        <translation>LEFT</translation>
    </message>
    <message id="modificator.Command4">
        <source></source>
        <translation>RIGHT</translation>
    </message>
    <message id="modificator.Label2">
        <source></source>
        <translation>TALLER</translation>
    </message>
    <message id="modificator.Command5">
        <source></source>
        <translation>+</translation>
    </message>
    <message id="modificator.Label5">
        <source></source>
        <translation>SHORTER</translation>
    </message>
    <message id="modificator.Command6">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="modificator.Label3">
        <source></source>
        <translation>&lt; Width &gt;</translation>
    </message>
    <message id="modificator.Command7">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="modificator.Command8">
        <source></source>
        <translation>+</translation>
    </message>
    <message id="modificator.Label8">
        <source></source>
        <translation>Object Selected</translation>
    </message>
    <message id="modificator.Text3">
        <source></source>
        <translation>None</translation>
    </message>
    <message id="modificator.Frame2">
        <source></source>
        <translation>Background + Colors</translation>
    </message>
    <message id="modificator.Command11">
        <source></source>
        <translation>Back color</translation>
    </message>
    <message id="modificator.Command12">
        <source></source>
        <translation>Font color</translation>
    </message>
    <message id="modificator.Label7">
        <source></source>
        <translation>Background image</translation>
    </message>
    <message id="modificator.Command9">
        <source></source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>The menu cannot start: there is no readable config.ini in the folder &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>Check the disc in the folder instead of opening it: what would fail on the end user&apos;s machine. Exit status 0 clean, 1 warnings only, 3 errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report of --check: text or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check: the medium the disc must fit on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check: also list the files that config.ini does not name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The systems the disc is for: linux, windows or linux,windows; the check leaves out what concerns the others. Without it: both when the menu for Windows is at hand or already on the disc (menu.exe), else this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown systems &quot;%1&quot;: use linux, windows or linux,windows.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown report format &quot;%1&quot;: use text or json.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown medium &quot;%1&quot;: use cd or dvd.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Shows the start-up menu of a disc, USB stick or folder: the programs, archives, documents and web links that its config.ini lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the menu&apos;s own texts: IT or EN. The environment variable MENU_LANG does the same. Without either, the disc&apos;s language, else the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the runtime the menu comes with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that holds config.ini. Without it, the folder of the menu program itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: use IT or EN.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one folder only.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no config.ini beside the menu program, in &quot;%1&quot;.
Start the menu with the folder of a disc: menu FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no config.ini in the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
